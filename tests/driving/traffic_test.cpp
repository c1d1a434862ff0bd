#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "driving/DrivingFailRule.h"
#include "driving/LaneMath.h"
#include "driving/TrafficSignal.h"
#include "driving/TrafficSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/AdMediation.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/MenuManager.h"
#include "tests/support/GameFixture.h"

namespace {

using driving::TrafficCar;
using driving::TrafficSystem;
using engine::Vector3;

constexpr double kLightCycle = 3 * driving::TrafficSignal::kPhaseSeconds;
constexpr float kPavementAlong = 40;
// Well above the rule's crash speed even if the car has pulled away a little.
constexpr float kRammingKmh = 70;
// A car may queue at a light whose green lasts a third of its cycle, behind
// cars turning left across the oncoming stream, for a few cycles; one
// standing longer is stuck.
constexpr double kStuckSeconds = 4 * kLightCycle;
// Minutes of free drive the suite watches; the soak run sets ten.
constexpr int kSuiteMinutes = 2;

int Minutes() {
    const char* set = std::getenv("BUSLINE_TRAFFIC_MINUTES");
    return set ? std::max(1, std::atoi(set)) : kSuiteMinutes;
}

// The first traffic car the bus hits, as the fail rule on it hears it.
class HitProbe : public engine::Component {
public:
    std::string tag;
    float kmh = 0;
    void OnCollisionEnter(const engine::Collision& hit) override {
        if (!hit.gameObject || hit.gameObject->tag != driving::DrivingFailRule::kCarTag || !tag.empty()) return;
        tag = hit.gameObject->tag;
        kmh = hit.relativeVelocity.Length() * 3.6f;
    }
};

// The tags of whatever a trigger hears come in.
class TriggerProbe : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter(engine::Collider& other) override { heard.push_back(other.gameObject().tag); }
};

// Free drive with its traffic, the bus parked where the test puts it.
class TrafficTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        // A full-screen ad would send the game to the background and stop the traffic.
        for (const auto kind : {engine::AdKind::Interstitial, engine::AdKind::Rewarded, engine::AdKind::AppOpen})
            engine::AdMediation::Get().SetFill(kind, false);
        RunUntilScene("MainMenu");
        menu::MenuManager::DrivingMode = false;
        engine::SceneManager::Get().LoadScene("GamePlay2");
        RunUntilScene("GamePlay2");
        traffic = Find("traffic_spwaner").GetComponent<TrafficSystem>();
        ASSERT_NE(traffic, nullptr);
        Step();
    }

    void ParkBus(Vector3 at, float yaw) {
        auto* bus = engine::Vehicle::ActivePlayer();
        ASSERT_NE(bus, nullptr);
        bus->rigidbody().MovePosition(at);
        bus->rigidbody().MoveRotation(engine::Quaternion::Euler(0, yaw, 0));
        bus->rigidbody().SetVelocity({});
        Step();
    }

    // Only the cars the test places.
    void EmptyRoads() {
        traffic->maxCars = 0;
        for (const auto& car : traffic->cars()) {
            if (car) car->gameObject().scene().Destroy(car->gameObject());
        }
        Step();
    }

    // A lane that ends under a light, and one that ends at a stop sign.
    int LaneEndingUnderALight(bool light) const {
        for (int lane = 0; lane < static_cast<int>(traffic->graph().lanes().size()); ++lane) {
            if ((traffic->SignalOf(lane) != nullptr) == light) return lane;
        }
        return -1;
    }

    static bool Overlap(const TrafficCar& a, const TrafficCar& b) {
        // Separating axes of two cars seen from above.
        const Vector3 centres = b.position() - a.position();
        for (const TrafficCar* car : {&a, &b}) {
            const Vector3 along = car->heading();
            const Vector3 across = driving::LaneMath::Right(along);
            for (const Vector3 axis : {along, across}) {
                const auto reach = [&](const TrafficCar& c) {
                    return TrafficCar::kHalfLength * std::fabs(Vector3::Dot(c.heading(), axis)) +
                           TrafficCar::kHalfWidth * std::fabs(Vector3::Dot(driving::LaneMath::Right(c.heading()), axis));
                };
                if (std::fabs(Vector3::Dot(centres, axis)) > reach(a) + reach(b)) return false;
            }
        }
        return true;
    }

    TrafficSystem* traffic = nullptr;
};

TEST_F(TrafficTest, CarStopsAtTheLightUntilGreenThenDrivesOn) {
    EmptyRoads();
    const int lane = LaneEndingUnderALight(true);
    ASSERT_GE(lane, 0);
    const auto& road = traffic->graph().lanes()[static_cast<std::size_t>(lane)];
    TrafficCar& car = traffic->Spawn(lane, road.length / 2);
    const auto* light = traffic->SignalOf(lane);
    bool waitedAtRed = false;
    bool wentOnGreen = false;
    int standingOnGreen = 0;
    for (int frame = 0; frame < kLightCycle * 3 * 60 && !wentOnGreen; ++frame) {
        Step();
        const auto& next = car.junctions().front();
        const bool atLine = car.speed() < 0.1f && next.line - car.along() < 6;
        waitedAtRed = waitedAtRed || (atLine && !light->IsGreen);
        standingOnGreen = atLine && light->IsGreen ? standingOnGreen + 1 : 0;
        EXPECT_LT(standingOnGreen, 60) << "a car waits only while the light is not green";
        wentOnGreen = waitedAtRed && car.along() > next.line;
    }
    EXPECT_TRUE(waitedAtRed);
    EXPECT_TRUE(wentOnGreen);
}

TEST_F(TrafficTest, CarQueuesBehindTheStoppedBusWithoutTouchingIt) {
    EmptyRoads();
    const int lane = LaneEndingUnderALight(false);
    const auto& road = traffic->graph().lanes()[static_cast<std::size_t>(lane)];
    const float busAlong = road.length / 2;
    ParkBus(traffic->graph().At(lane, busAlong) + Vector3{0, 0.5f, 0}, driving::LaneMath::Heading(road.direction));
    TrafficCar& car = traffic->Spawn(lane, busAlong - 45);
    StepSeconds(15);
    const auto* bus = engine::Vehicle::ActivePlayer();
    const Vector3 between = bus->transform().position() - car.position();
    const float gap = std::hypot(between.x, between.z) - bus->model().length / 2 - TrafficCar::kHalfLength;
    EXPECT_LT(car.speed(), 0.1f);
    EXPECT_GT(gap, 1);
    EXPECT_LT(gap, TrafficSystem::kStandingGap + 2);
}

// Cars are bodies the bus runs into, a crash the level's fail rule can judge.
TEST_F(TrafficTest, BusDrivenIntoACarHitsItAsACar) {
    EmptyRoads();
    const int lane = LaneEndingUnderALight(false);
    const auto& road = traffic->graph().lanes()[static_cast<std::size_t>(lane)];
    const float carAlong = road.length / 2;
    ParkBus(traffic->graph().At(lane, carAlong - 30) + Vector3{0, 0.5f, 0}, driving::LaneMath::Heading(road.direction));
    auto& probe = engine::Vehicle::ActivePlayer()->gameObject().AddComponent<HitProbe>();
    traffic->Spawn(lane, carAlong).SetSpeed(0);
    auto* bus = engine::Vehicle::ActivePlayer();
    bus->canControl = false;
    for (int frame = 0; frame < 8 * 60 && probe.tag.empty(); ++frame) {
        bus->rigidbody().SetVelocity(road.direction * (kRammingKmh / 3.6f));
        Step();
    }
    EXPECT_EQ(probe.tag, driving::DrivingFailRule::kCarTag);
    EXPECT_GE(probe.kmh, driving::DrivingFailRule::kCrashKmh);
}

// The zones answer the bus alone, so the traffic passes through them
// without the physics pairing the two; the bus still sets them off.
TEST_F(TrafficTest, CarsPassThroughRuleZonesUnheardWhileTheBusIsHeard) {
    EmptyRoads();
    const int lane = LaneEndingUnderALight(true);
    ASSERT_GE(lane, 0);
    const auto& road = traffic->graph().lanes()[static_cast<std::size_t>(lane)];
    engine::GameObject& zone = traffic->SignalOf(lane)->gameObject();
    auto& probe = zone.AddComponent<TriggerProbe>();
    TrafficCar& car = traffic->Spawn(lane, road.length / 2);
    Step();  // the car plans its way
    ASSERT_FALSE(car.junctions().empty());
    const float pastLine = car.junctions().front().clear;
    for (int frame = 0; frame < kLightCycle * 3 * 60 && car.along() < pastLine; ++frame) Step();
    ASSERT_GE(car.along(), pastLine) << "the car never drove through the zone";
    EXPECT_TRUE(probe.heard.empty());
    ParkBus(zone.transform().position() + Vector3{0, 0.5f, 0}, driving::LaneMath::Heading(road.direction));
    Step();
    EXPECT_EQ(probe.heard, std::vector<std::string>{engine::BusFactory::kPlayerTag});
}

TEST_F(TrafficTest, FreeDriveTrafficNeverCrashesOrSticks) {
    // The bus waits on the pavement beside the middle junction, out of everyone's way.
    const Vector3 middle = (traffic->city().boundsMin + traffic->city().boundsMax) / 2;
    Vector3 junction = traffic->city().junctions.front();
    for (const Vector3 j : traffic->city().junctions)
        if (Vector3::Distance(j, middle) < Vector3::Distance(junction, middle)) junction = j;
    ParkBus(junction + Vector3{kPavementAlong, 0.5f, traffic->city().laneWidth + traffic->city().pavementWidth / 2}, 90);
    double longestStand = 0;
    std::size_t most = 0;
    for (int frame = 0; frame < Minutes() * 60 * 60; ++frame) {
        Step();
        const auto& cars = traffic->cars();
        most = std::max(most, cars.size());
        for (std::size_t i = 0; i < cars.size(); ++i) {
            if (!cars[i]) continue;
            longestStand = std::max<double>(longestStand, cars[i]->stoppedFor);
            for (std::size_t j = i + 1; j < cars.size(); ++j) {
                if (!cars[j]) continue;
                ASSERT_FALSE(Overlap(*cars[i], *cars[j])) << "frame " << frame;
            }
        }
    }
    EXPECT_EQ(most, static_cast<std::size_t>(TrafficSystem::kDefaultCars));
    EXPECT_LT(longestStand, kStuckSeconds);
}

}  // namespace
