/*
 * Checks predicted wheel paths against a bus that is really driven by the physics. The paths are
 * computed while the bus stands braked with its wheels turned; then it creeps along, and each
 * predicted point is compared with the nearest recorded wheel position. The fixture puts the guide
 * lines on a child of the bus and turns DrivingInput off, so only the tests set throttle, brake
 * and steering. The second test watches the renderer to see when the lines change, come back or
 * hide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/DrivingInput.h"
#include "engine/vehicle/GuideLines.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/support/BusOnFloor.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GuideLines;
using engine::Vector3;
using engine::Vehicle;

constexpr float kFloorSize = 300;
// A walking pace, where a bus is parked and its tyres barely slip.
constexpr float kCreepThrottle = 0.25f;
// The throttle is cut at this speed and given again below it.
constexpr float kCreepKmh = 6;
constexpr float kTravel = 8;  // metres the bus's middle drives
// How far a wheel may run beside its line: a little, growing with the way
// driven, as a rolling bus steers a shade less than a standing one.
constexpr float kOffTheLine = 0.15f;  // metres
constexpr float kOffPerMetre = 0.06f;

class GuideLinesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The test picks the gear itself, through GearUp and GearDown.
        engine::VehicleSettings::Get().automaticGear = false;
        auto& object = testing_support::BuildBusOnFloor(scene(), kFloorSize);
        auto& lines = Create("GuideLines", &object);
        renderer = &lines.AddComponent<engine::MeshRenderer>();
        guides = &lines.AddComponent<GuideLines>();
        Step(3);
        // Asked for only after some frames have run; it must be set by then, as both tests work
        // through it.
        bus = Vehicle::ActivePlayer();
        // The test's hands on the bus, not the keyboard's.
        bus->gameObject().GetComponent<engine::DrivingInput>()->SetEnabled(false);
    }

    // The wheels that lead the way the bus is about to go.
    std::vector<int> Leading(int direction) const {
        std::vector<int> wheels;
        float rearmost = std::numeric_limits<float>::max();
        // Forward is +z, so the rear axle has the smallest z. The exact comparison below needs
        // both wheels of that axle to have the same z, and the test asserts that two were found.
        for (int i = 0; i < bus->wheelCount(); ++i) rearmost = std::min(rearmost, bus->wheelLocalPosition(i).z);
        for (int i = 0; i < bus->wheelCount(); ++i)
            if (direction > 0 ? bus->wheelIsFront(i) : bus->wheelLocalPosition(i).z == rearmost) wheels.push_back(i);
        return wheels;
    }

    // Level distance from a point to the nearest of a track's points.
    static float Off(Vector3 point, const std::vector<Vector3>& track) {
        // With an empty track this stays the largest float, so the limit check fails instead of
        // passing.
        float nearest = std::numeric_limits<float>::max();
        for (const Vector3& p : track) nearest = std::min(nearest, std::hypot(p.x - point.x, p.z - point.z));
        return nearest;
    }

    Vehicle* bus = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    GuideLines* guides = nullptr;
};

// The lines drawn before the bus moves are where its leading wheels then run.
TEST_F(GuideLinesTest, TheLeadingWheelsRunAlongTheirLines) {
    struct Case {
        float steer;
        int direction;
    };
    // Straight ahead first, then both signs of steering in each direction, at different strengths.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{-0.5f, 1}, Case{-1, -1}, Case{0.6f, -1}}) {
        SCOPED_TRACE(testing::Message() << "steer " << c.steer << " direction " << c.direction);
        bus->rigidbody().MovePosition({0, 0, 0});
        bus->rigidbody().MoveRotation({});
        // Without this the speed and spin left from the last case would carry over into this one.
        bus->rigidbody().SetVelocity({});
        bus->rigidbody().SetAngularVelocity({});
        if (c.direction < 0)
            bus->GearDown();
        else
            bus->GearUp();
        // The brake holds the bus in place while the wheels take 1.5 s to reach their angle.
        bus->brakeInput = 1;
        bus->steerInput = c.steer;
        StepSeconds(1.5);
        ASSERT_EQ(bus->direction(), c.direction);
        const float steer = GuideLines::SteerOf(*bus);
        // Makes sure the wheels did turn; otherwise a bus that ignored the steering would run
        // along straight lines and pass.
        EXPECT_EQ(std::abs(steer) > 1, c.steer != 0) << steer;
        const engine::Transform& start = bus->transform();  // read before the bus moves
        struct Line {
            int wheel;
            std::vector<Vector3> predicted;
            std::vector<Vector3> driven;
        };
        std::vector<Line> lines;
        for (const int wheel : Leading(c.direction)) {
            // The distance is signed: -8 predicts eight metres in reverse.
            Line line{wheel, GuideLines::WheelPath(*bus, wheel, steer, c.direction * kTravel), {}};
            // Turned into world points while the bus still stands where the path was predicted, so
            // they can be compared with world positions later.
            for (Vector3& p : line.predicted) p = start.TransformPoint(p);
            lines.push_back(line);
        }
        ASSERT_EQ(lines.size(), 2u);
        bus->brakeInput = 0;
        const Vector3 from = bus->transform().position();
        float driven = 0;
        Vector3 last = from;
        // The limit of 1800 frames ends the loop for a bus that is stuck, and the distance check
        // below then fails.
        for (int frame = 0; frame < 60 * 30 && driven < kTravel; ++frame) {
            bus->throttleInput = bus->speed() < kCreepKmh ? kCreepThrottle : 0;
            Step();
            const Vector3 now = bus->transform().position();
            // Adds up the short way of each frame, which gives the length along the curve and not
            // the straight distance from the start.
            driven += std::hypot(now.x - last.x, now.z - last.z);
            last = now;
            for (Line& line : lines) line.driven.push_back(bus->wheelObject(line.wheel)->transform().position());
        }
        bus->throttleInput = 0;
        ASSERT_GE(driven, kTravel * 0.9f);
        // The last two points are left out, since the drive stops at about kTravel and may not
        // cover the very end of a line.
        for (const Line& line : lines)
            for (std::size_t i = 0; i + 2 < line.predicted.size(); ++i) {
                // Four metres along, the limit is 0.15 + 0.06 * 4 = 0.39 m.
                const float along = kTravel * static_cast<float>(i) / GuideLines::kSegments;
                EXPECT_LT(Off(line.predicted[i], line.driven), kOffTheLine + kOffPerMetre * along)
                    << "wheel " << line.wheel << " point " << i;
            }
    }
}

TEST_F(GuideLinesTest, TheLinesFollowTheWheelsAndHideWhenSwitchedOff) {
    // The brake stays on to the end of the test, so only the steering can change the lines.
    bus->brakeInput = 1;
    StepSeconds(1);
    const auto straight = renderer->shape;
    ASSERT_TRUE(straight);
    EXPECT_TRUE(renderer->enabled());
    bus->steerInput = 1;
    StepSeconds(1);
    EXPECT_NE(renderer->shape, straight) << "a turned wheel draws a curve";
    bus->steerInput = 0;
    StepSeconds(2);
    EXPECT_EQ(renderer->shape, straight) << "the same angle shows the lines already built";
    guides->shown = false;
    // The flag is acted on during a frame, so one has to run before the renderer is checked.
    Step();
    EXPECT_FALSE(renderer->enabled());
}

}  // namespace
