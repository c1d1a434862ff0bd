// Every garage bus driven round at full lock on an open floor: the circle its
// outer front wheel draws is the bus's kerb-to-kerb turning circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vehicle;

constexpr float kFloorSize = 400;
constexpr double kSettleSeconds = 2;
constexpr float kCrawlKmh = 6;
constexpr float kThrottle = 0.4f;
// Once the bus holds its circle, a little over one lap of it is watched.
constexpr double kRollInSeconds = 20;
constexpr double kWatchSeconds = 75;

struct Expected {
    const char* bus;
    float min;  // metres, kerb to kerb
    float max;
};

// The rigid buses within half a metre of how they have always turned; the
// articulated one like the articulated buses on the road, for all its 18 m
// (as a rigid body with its axles 9 m apart it needed 35.7 m).
constexpr Expected kDiameters[] = {
    {"City Hopper", 19.1f, 20.1f},     {"Metro 12", 22.1f, 23.1f},       {"Campus Runner", 14.6f, 15.6f},
    {"Harbour Shuttle", 15.9f, 16.9f}, {"Suburban 10", 18.4f, 19.4f},    {"Eco Glide", 21.9f, 22.9f},
    {"Night Owl", 20.9f, 21.9f},       {"Airport Link", 22.8f, 23.8f},   {"Heritage 1962", 20.1f, 21.1f},
    {"Ridgeline Coach", 25.3f, 26.3f}, {"Sunset Double", 21.8f, 22.8f},  {"Alpine Tourer", 25.6f, 26.6f},
    {"Express Liner", 25.4f, 26.4f},   {"Skyline Decker", 24.4f, 25.4f}, {"Longline Flex", 23, 25},
};

class TurningCircleTest : public testing_support::EngineFixture, public testing::WithParamInterface<Expected> {
protected:
    void SetUp() override {
        auto& floor = Create("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({kFloorSize, 1, kFloorSize});
    }

    // Crawls round at full right lock; the widest span of the left front
    // wheel's track, the outer one.
    float KerbToKerb(const engine::BusSpec& row) {
        auto& bus = *engine::BusFactory::Build(scene(), row).GetComponent<Vehicle>();
        bus.canControl = false;
        StepSeconds(kSettleSeconds);
        bus.steerInput = 1;
        int outer = -1;
        for (int i = 0; i < bus.wheelCount(); ++i)
            if (bus.wheelIsFront(i) && bus.wheelLocalPosition(i).x < 0) outer = i;
        EXPECT_GE(outer, 0);
        if (outer < 0) return 0;
        float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
        float minZ = minX, maxZ = maxX;
        const auto frames = static_cast<int>((kRollInSeconds + kWatchSeconds) / testing_support::kFrame);
        for (int frame = 0; frame < frames; ++frame) {
            bus.throttleInput = bus.speed() < kCrawlKmh ? kThrottle : 0;
            Step();
            if (frame * testing_support::kFrame < kRollInSeconds) continue;
            const engine::Vector3 at = bus.wheelObject(outer)->transform().position();
            minX = std::min(minX, at.x);
            maxX = std::max(maxX, at.x);
            minZ = std::min(minZ, at.z);
            maxZ = std::max(maxZ, at.z);
        }
        return ((maxX - minX) + (maxZ - minZ)) / 2;
    }
};

TEST_P(TurningCircleTest, KerbToKerbAtFullLock) {
    std::string error;
    const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    ASSERT_TRUE(error.empty()) << error;
    const Expected expected = GetParam();
    const auto row = std::find_if(buses.begin(), buses.end(), [&](const auto& b) { return b.name == expected.bus; });
    ASSERT_NE(row, buses.end()) << expected.bus;
    const float diameter = KerbToKerb(*row);
    EXPECT_GE(diameter, expected.min) << expected.bus;
    EXPECT_LE(diameter, expected.max) << expected.bus;
}

TEST(TurningCircleTable, NamesEveryGarageBus) {
    std::string error;
    const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    ASSERT_FALSE(buses.empty()) << error;
    for (const auto& bus : buses)
        EXPECT_TRUE(std::any_of(std::begin(kDiameters), std::end(kDiameters), [&](const Expected& e) {
            return e.bus == bus.name;
        })) << bus.name;
}

std::string BusName(const testing::TestParamInfo<Expected>& info) {
    std::string name;
    for (const char c : std::string(info.param.bus))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(GarageBuses, TurningCircleTest, testing::ValuesIn(kDiameters), BusName);

}  // namespace
