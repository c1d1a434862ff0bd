/*
 * Drives a bus along a course with the test autopilot, once with automatic and once with manual
 * gears. Each frame the pilot looks at the bus and writes to the shared input, and the step that
 * follows lets the engine act on it, so Drive has to come before Step. Course points are positions
 * of the rear axle, which is why both the path and the arrival check start from RearAxle. Input
 * and vehicle settings are shared between tests and are put back after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/support/Autopilot.h"
#include "tests/support/BusOnFloor.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using testing_support::Autopilot;
using testing_support::AutopilotPoint;

constexpr float kFloorSize = 200;
constexpr float kStraight = 25;
constexpr float kTurnRadius = 15;
constexpr float kBackUp = 10;
constexpr int kArcSteps = 12;
constexpr double kBudgetSeconds = 90;

// Forward, a right-hand quarter turn, then backing up straight: the rear
// axle's path from where it stands.
std::vector<AutopilotPoint> Course(Vector3 rearAxle) {
    std::vector<AutopilotPoint> path{{rearAxle}, {rearAxle + Vector3{0, 0, kStraight}}};
    const Vector3 centre = rearAxle + Vector3{kTurnRadius, 0, kStraight};
    // Starts at 1 because angle 0 is the end of the straight, already in the path. The 12 steps
    // are 7.5 degrees each.
    for (int i = 1; i <= kArcSteps; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / kArcSteps;
        path.push_back({centre + Vector3{-std::cos(angle) * kTurnRadius, 0, std::sin(angle) * kTurnRadius}});
    }
    path.push_back({path.back().position - Vector3{kBackUp, 0, 0}, true});
    return path;
}

struct GearCase {
    const char* name;
    bool automatic;
};

class AutopilotTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<GearCase> {
protected:
    void SetUp() override {
        engine::VehicleSettings::Get() = {};
        // Set after the reset, which would overwrite it, and before the bus is built.
        engine::VehicleSettings::Get().automaticGear = GetParam().automatic;
        bus = testing_support::BuildBusOnFloor(scene(), kFloorSize).GetComponent<engine::Vehicle>();
        Step();
    }
    void TearDown() override {
        Autopilot::Release(engine::Input::Get());
        engine::VehicleSettings::Get() = {};
    }

    // Averages the z of the wheels that are not front wheels: rear axles at -2 and -4 give -3. The
    // sideways offset is left out, so the point lies on the bus's centre line. At least one such
    // wheel is needed, as their number is the divisor.
    Vector3 RearAxle() const {
        float z = 0;
        int rear = 0;
        for (int i = 0; i < bus->wheelCount(); ++i) {
            if (bus->wheelIsFront(i)) continue;
            z += bus->wheelLocalPosition(i).z;
            ++rear;
        }
        const auto& transform = bus->gameObject().transform();
        return transform.position() + transform.rotation() * Vector3{0, 0, z / static_cast<float>(rear)};
    }

    Autopilot::Options Options() {
        Autopilot::Options options;
        // With automatic gears the callback stays unset; with manual ones the pilot shifts through
        // the bus itself.
        if (!GetParam().automatic) {
            options.shiftGear = [this](int direction) { direction > 0 ? bus->GearUp() : bus->GearDown(); };
        }
        return options;
    }

    engine::Vehicle* bus = nullptr;
};

TEST_P(AutopilotTest, DrivesATurnAndBacksUpToTheLastPoint) {
    const auto path = Course(RearAxle());
    Autopilot pilot(path, Options());
    bool reversed = false;
    for (int frame = 0; frame < kBudgetSeconds * 60 && !pilot.finished(); ++frame) {
        pilot.Drive(*bus, engine::Input::Get());
        Step();
        // Remembered along the way, since the speed at the end no longer shows that the bus went
        // backwards.
        reversed = reversed || bus->signedSpeed() < -1;
    }
    ASSERT_TRUE(pilot.finished());
    EXPECT_TRUE(pilot.arrived());
    EXPECT_TRUE(reversed);
    const Vector3 end = path.back().position;
    // Height is ignored; the distance is measured on the ground plane.
    EXPECT_LT(std::hypot(RearAxle().x - end.x, RearAxle().z - end.z), Autopilot::Options{}.arrivalTolerance);
    const Vector3 heading = bus->gameObject().transform().rotation() * Vector3::forward();
    // The turn leaves along +x, and 0.97 allows about 14 degrees off it.
    EXPECT_GT(heading.x, 0.97f) << "the bus ends facing along the turn's exit";
}

TEST_P(AutopilotTest, HoldStopsTheBusUntilReleased) {
    Autopilot pilot(Course(RearAxle()), Options());
    for (int frame = 0; frame < 4 * 60; ++frame) {
        pilot.Drive(*bus, engine::Input::Get());
        Step();
    }
    ASSERT_GT(bus->signedSpeed(), 3);
    pilot.Hold(true);
    for (int frame = 0; frame < 6 * 60; ++frame) {
        pilot.Drive(*bus, engine::Input::Get());
        Step();
    }
    EXPECT_LT(std::fabs(bus->signedSpeed()), 0.5f);
    const Vector3 stoppedAt = bus->gameObject().transform().position();
    // Drive is not called during these two seconds, so the bus must stand still on the input the
    // pilot left last.
    StepSeconds(2);
    EXPECT_LT(Vector3::Distance(stoppedAt, bus->gameObject().transform().position()), 0.05f);
    pilot.Hold(false);
    for (int frame = 0; frame < 3 * 60; ++frame) {
        pilot.Drive(*bus, engine::Input::Get());
        Step();
    }
    EXPECT_GT(bus->signedSpeed(), 3);
}

INSTANTIATE_TEST_SUITE_P(Gears, AutopilotTest,
                         ::testing::Values(GearCase{"automatic", true}, GearCase{"manual", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
