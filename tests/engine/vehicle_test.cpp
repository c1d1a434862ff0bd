/*
 * Drives simulated buses over a flat floor and checks what can be read back: speed, gear
 * direction, wheel contact, steering and the fold of an articulated bus. The fixture lays the
 * floor and loads the bus table, and Spawn builds one bus from a table row and lets it settle. A
 * test then writes the input fields, steps the simulation and compares the readings. Input fields
 * keep their value between steps, so a pedal stays pressed until the test clears it. A second
 * fixture writes small JSON files to check how the table loader handles bad input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Inspector.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/AckermannSteering.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/VehicleInspectables.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::BusSpec;
using engine::BusTable;
using engine::Vehicle;
using engine::VehicleSettings;

// The floor is centred on the origin, so it reaches 300 units each way. A test that drives further
// than that runs out of ground.
constexpr float kFloorSize = 600;
constexpr float kSettleSeconds = 2;
constexpr float kStoppedKmh = 1;
// What a standing bus may read: a tenth of the stop rule's 1 km/h.
constexpr float kStillKmh = 0.1f;
constexpr float kCruiseKmh = 50;
// Long enough for at least one physics step.
constexpr double kOneFixedStep = 0.05;

// A load error is recorded with EXPECT because ASSERT needs a function that returns void. The list
// still comes back after an error, so callers check for an empty one themselves.
std::vector<BusSpec> LoadBuses() {
    std::string error;
    auto buses = BusTable::Load(BusTable::DefaultFile(), error);
    EXPECT_TRUE(error.empty()) << error;
    return buses;
}

class VehicleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        auto& floor = Create("Floor");
        // A box 1 high centred at -0.5 has its top at exactly y = 0, the ground level that the
        // height checks below assume.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({kFloorSize, 1, kFloorSize});
        buses = LoadBuses();
        // A fatal failure here makes gtest skip the test body, so no test runs against an empty
        // table.
        ASSERT_FALSE(buses.empty());
    }

    // The default picks the second row of the table, and at() throws if the index is past the end.
    // The wait lets the springs come to rest, so tests start from a standing bus and their timings
    // leave out the drop.
    Vehicle& Spawn(std::size_t index = 1) {
        auto& object = engine::BusFactory::Build(scene(), buses.at(index));
        auto& bus = *object.GetComponent<Vehicle>();
        // Driven from the test, not by the player's keys.
        bus.canControl = false;
        StepSeconds(kSettleSeconds);
        return bus;
    }

    // Full throttle until the bus passes `kmh`; returns the seconds it took, or `limit`.
    double SecondsToReach(Vehicle& bus, float kmh, double limit) {
        // The throttle is still fully open on return. A caller that wants to brake or coast must
        // clear it.
        bus.throttleInput = 1;
        double seconds = 0;
        // The limit ends the loop for a bus that never gets there. The result is counted in whole
        // frames, so it can overshoot by up to one.
        while (bus.speed() < kmh && seconds < limit) {
            Step();
            seconds += testing_support::kFrame;
        }
        return seconds;
    }

    std::vector<BusSpec> buses;
};

TEST_F(VehicleTest, SettlesOnItsWheelsAndBecomesThePlayer) {
    Vehicle& bus = Spawn();
    EXPECT_EQ(Vehicle::ActivePlayer(), &bus);
    EXPECT_EQ(bus.gameObject().tag, "Player");
    for (int i = 0; i < bus.wheelCount(); ++i) EXPECT_TRUE(bus.wheelOnGround(i)) << i;
    EXPECT_LT(bus.speed(), kStoppedKmh);
    // The body's origin may sink below the floor top at y = 0, but by less than the rest length of
    // the springs.
    EXPECT_GT(bus.transform().position().y, -bus.model().suspension.restLength);
}

// The stop rule judges 1 km/h, so a bus standing on its springs must read
// well under it; moving, the reading is its speed along the ground.
TEST_F(VehicleTest, StandingReadsStillThroughSuspensionBounceAndMovingReadsGroundSpeed) {
    Vehicle& bus = Spawn();
    float standing = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        Step();
        // Keeps the peak, not the last reading, since a bounce could show in a single frame and be
        // gone at the end.
        standing = std::max(standing, bus.speed());
    }
    EXPECT_LT(standing, kStillKmh);
    SecondsToReach(bus, kCruiseKmh, 30);
    const engine::Vector3 velocity = bus.rigidbody().velocity();
    // Velocity is in metres per second, so 10 m/s reads as 36 km/h. The y part is left out so that
    // movement on the springs does not count as speed.
    EXPECT_NEAR(bus.speed(), std::hypot(velocity.x, velocity.z) * 3.6f, 0.5f);
    // Fails if the run above ended on its 30 second limit instead of on the speed.
    EXPECT_GT(bus.speed(), kCruiseKmh);
}

TEST_F(VehicleTest, AcceleratesSlowlyLikeABusAndStaysUnderTopSpeed) {
    Vehicle& bus = Spawn();
    const double toFifty = SecondsToReach(bus, 50, 30);
    // 50 km/h is 13.9 m/s, so the 7 to 13 second window means an average of about 2 down to 1.1
    // m/s².
    EXPECT_GT(toFifty, 7);
    EXPECT_LT(toFifty, 13);
    // The throttle is still open from SecondsToReach, so these are eight more seconds of full
    // acceleration.
    StepSeconds(8);
    EXPECT_LT(bus.speed(), bus.model().maxSpeed);
    EXPECT_GT(bus.signedSpeed(), 50);
}
TEST_F(VehicleTest, FullBrakeFromFiftyStopsInAFewSecondsAndHolds) {
    // With this on, the held brake would engage reverse once the bus stood still, and the checks
    // that it holds and stays in forward would fail.
    VehicleSettings::Get().automaticReverse = false;
    Vehicle& bus = Spawn();
    SecondsToReach(bus, kCruiseKmh, 30);
    bus.throttleInput = 0;
    bus.brakeInput = 1;
    double seconds = 0;
    while (bus.speed() > kStoppedKmh && seconds < 10) {
        Step();
        seconds += testing_support::kFrame;
    }
    // Going from 50 to 1 km/h in 2.5 to 4.5 seconds is a braking rate of about 5.4 down to 3 m/s².
    EXPECT_GT(seconds, 2.5);
    EXPECT_LT(seconds, 4.5);
    StepSeconds(2);
    EXPECT_LT(bus.speed(), kStoppedKmh);
    EXPECT_EQ(bus.direction(), 1);
}

TEST_F(VehicleTest, AutomaticReverseEngagesWhenBrakeIsHeldAtAStandstill) {
    Vehicle& bus = Spawn();
    // The brake has two jobs here: held at a standstill it selects reverse, and after that it
    // drives the bus backwards.
    bus.brakeInput = 1;
    StepSeconds(3);
    EXPECT_EQ(bus.direction(), -1);
    EXPECT_LT(bus.signedSpeed(), -2);
    bus.brakeInput = 0;
    bus.throttleInput = 1;
    // Longer than the first wait, because the bus must first lose its backward speed before it can
    // change direction and pull away.
    StepSeconds(4);
    EXPECT_EQ(bus.direction(), 1);
    EXPECT_GT(bus.signedSpeed(), 2);
}

TEST_F(VehicleTest, ManualGearDownReversesTheThrottleAndGearUpReturnsForward) {
    VehicleSettings::Get().automaticGear = false;
    Vehicle& bus = Spawn();
    bus.GearDown();
    ASSERT_EQ(bus.direction(), -1);
    // The throttle follows the selected gear, so the same pedal that drives forward now gives a
    // negative signed speed.
    bus.throttleInput = 1;
    StepSeconds(3);
    EXPECT_LT(bus.signedSpeed(), -2);
    bus.throttleInput = 0;
    // Brings the bus to rest before the change up, so the forward run does not begin with backward
    // speed.
    bus.brakeInput = 1;
    StepSeconds(3);
    bus.brakeInput = 0;
    bus.GearUp();
    EXPECT_EQ(bus.direction(), 1);
    bus.throttleInput = 1;
    StepSeconds(3);
    EXPECT_GT(bus.signedSpeed(), 2);
}

TEST_F(VehicleTest, ManualGearDownIsRefusedAtSpeed) {
    VehicleSettings::Get().automaticGear = false;
    Vehicle& bus = Spawn();
    SecondsToReach(bus, kCruiseKmh / 2, 30);
    bus.GearDown();
    EXPECT_EQ(bus.direction(), 1);
}

TEST_F(VehicleTest, EngineOffGivesNoDriveUntilStartedAgain) {
    Vehicle& bus = Spawn();
    bus.KillEngine();
    // Stays pressed for the rest of the test, so the restart alone explains why the bus moves
    // later.
    bus.throttleInput = 1;
    StepSeconds(3);
    EXPECT_LT(bus.speed(), kStoppedKmh);
    EXPECT_FALSE(bus.engineSoundIdle->isPlaying());
    bus.StartEngine();
    StepSeconds(3);
    EXPECT_GT(bus.signedSpeed(), 2);
    EXPECT_GT(bus.fuelUsed(), 0);
}

TEST_F(VehicleTest, InnerFrontWheelSteersMoreForBothDirections) {
    Vehicle& bus = Spawn();
    for (const float steer : {-1.0f, -0.4f, 0.4f, 1.0f}) {
        bus.steerInput = steer;
        // The wheel angles are read only after a physics step has had time to act on the new
        // input.
        StepSeconds(kOneFixedStep);
        float left = 0;
        float right = 0;
        for (int i = 0; i < bus.wheelCount(); ++i)
            if (bus.wheelIsFront(i)) (bus.wheelLocalPosition(i).x < 0 ? left : right) = bus.wheelSteerAngle(i);
        // Wheel angles carry the sign of the steering, negative to the left. Flipping them on left
        // turns lets one pair of checks serve both sides: left -35 and right -30 become inner 35
        // and outer 30.
        const float inner = steer > 0 ? right : -left;
        const float outer = steer > 0 ? left : -right;
        EXPECT_GT(inner, outer) << steer;
        EXPECT_GT(outer, 0) << steer;
    }
}

TEST(AckermannSteering, BothWheelsAimAtOneTurnCentre) {
    constexpr float kWheelbase = 6;
    constexpr float kTrack = 2;
    constexpr float kDegToRad = 3.14159265f / 180;
    const auto angles = engine::AckermannSteering::For(30, kWheelbase, kTrack);
    // The rear-axle distance to the centre seen from each wheel differs by the track.
    const float fromRight = kWheelbase / std::tan(angles.right * kDegToRad);
    // Wheelbase over the tangent of the angle gives the sideways distance to the turn centre: at
    // 30 degrees, 6 / 0.577 is 10.39. In a right turn the left wheel is the further one, by one
    // track width.
    const float fromLeft = kWheelbase / std::tan(angles.left * kDegToRad);
    EXPECT_NEAR(fromLeft - fromRight, kTrack, 1e-3);
    // Straight ahead is checked on its own, because an angle of zero has no turn centre at a
    // finite distance.
    EXPECT_EQ(engine::AckermannSteering::For(0, kWheelbase, kTrack).left, 0);
}

TEST_F(VehicleTest, TurnsTowardTheSteeredSide) {
    Vehicle& bus = Spawn();
    bus.throttleInput = 1;
    bus.steerInput = 1;
    StepSeconds(4);
    EXPECT_GT(bus.transform().position().x, 1);
}

TEST_F(VehicleTest, TandemBusHasSixWheelsAllOnTheGround) {
    std::size_t tandem = 0;
    while (tandem < buses.size() && buses[tandem].rearAxles < 2) ++tandem;
    // The search leaves the index at size() when no row matches, so this must stop the test before
    // Spawn uses it.
    ASSERT_LT(tandem, buses.size());
    Vehicle& bus = Spawn(tandem);
    ASSERT_EQ(bus.wheelCount(), 6);
    for (int i = 0; i < bus.wheelCount(); ++i) EXPECT_TRUE(bus.wheelOnGround(i)) << i;
}

// The rear section turns about the joint with its wheels under it: into a
// right-hand curve it lies to the right of the front section's line, and
// backing up, even round a curve, it is pushed into line and never folds.
TEST_F(VehicleTest, ArticulatedBusFoldsIntoTheTurnAndStraightensBackingUp) {
    std::size_t index = 0;
    while (index < buses.size() && !buses[index].articulated()) ++index;
    ASSERT_LT(index, buses.size());
    Vehicle& bus = Spawn(index);
    engine::GameObject* rear = bus.rearSection();
    ASSERT_NE(rear, nullptr);
    bus.steerInput = 1;
    for (int frame = 0; frame < 600; ++frame) {
        // A simple on-off governor: part throttle below 6 km/h and none above, which holds a slow,
        // steady curve while the joint folds.
        bus.throttleInput = bus.speed() < 6 ? 0.4f : 0;
        Step();
    }
    EXPECT_GT(bus.articulationAngle(), 20);
    // Expresses the rear section's heading in the front section's own axes, so the result does not
    // depend on where the bus points by now. An x of -0.3 is a heading about 17 degrees to the
    // left.
    const engine::Vector3 across = bus.transform().InverseTransformDirection(rear->transform().forward());
    EXPECT_LT(across.x, -0.3f) << "the rear section heads left of the front, so its tail lies to the right";
    for (int i = 0; i < bus.wheelCount(); ++i) EXPECT_TRUE(bus.wheelOnGround(i)) << i;
    // Held at a standstill, the brake engages reverse and then backs the bus up.
    bus.steerInput = -1;
    bus.throttleInput = 0;
    bus.brakeInput = 1;
    StepSeconds(3);
    ASSERT_EQ(bus.direction(), -1);
    for (int frame = 0; frame < 600; ++frame) {
        // In reverse the brake is the drive pedal, so this holds about 4 km/h backwards. It works
        // because speed() has no sign.
        bus.brakeInput = bus.speed() < 4 ? 0.6f : 0;
        Step();
    }
    // Shows the bus is still backing up, so the small angle below was reached on the move.
    EXPECT_LT(bus.signedSpeed(), -1);
    EXPECT_LT(std::fabs(bus.articulationAngle()), 3);
}

TEST_F(VehicleTest, WheelRaysIgnoreTriggerPads) {
    auto& pad = Create("Checkpoint");
    pad.transform().SetPosition({0, 0.1f, 0});
    auto& box = pad.AddComponent<engine::BoxCollider>();
    box.SetSize({20, 0.2f, 30});
    // The pad's top is at y = 0.2. Wheels standing on it would lift the bus by that much, while on
    // the bare floor its origin settles just below zero.
    box.SetTrigger(true);
    Vehicle& bus = Spawn();
    EXPECT_LT(bus.transform().position().y, 0);
}

TEST_F(VehicleTest, LeavingTheSceneClearsTheActivePlayer) {
    Vehicle& bus = Spawn();
    // Makes sure there was a player to clear, otherwise the null check at the end would prove
    // nothing.
    ASSERT_EQ(Vehicle::ActivePlayer(), &bus);
    bus.gameObject().SetActive(false);
    EXPECT_EQ(Vehicle::ActivePlayer(), nullptr);
}

TEST_F(VehicleTest, InspectablesReadThePlayerBus) {
    engine::RegisterVehicleInspectables();
    auto& inspector = engine::Inspector::Get();
    // Has to run before Spawn: with no player bus the reading is an empty variant, not a zero.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(inspector.Read("Vehicle.speed")));
    Vehicle& bus = Spawn();
    bus.throttleInput = 1;
    StepSeconds(2);
    // std::get throws if the variant holds another type, so these lines check the type of each
    // reading as well as its value.
    EXPECT_NEAR(std::get<double>(inspector.Read("Vehicle.speed")), bus.speed(), 1e-3);
    EXPECT_EQ(std::get<double>(inspector.Read("Vehicle.throttle")), 1.0);
    EXPECT_EQ(std::get<int>(inspector.Read("Vehicle.direction")), 1);
    EXPECT_EQ(std::get<bool>(inspector.Read("Vehicle.engineRunning")), true);
}

class BusTableTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder{"buses"};
    std::filesystem::path Write(const std::string& text) {
        auto file = folder / "buses.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens it. Each call replaces the previous content.
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(BusTableTest, ShipsFifteenBusesWithTheFirstFreeAndPricesRising) {
    const auto buses = LoadBuses();
    ASSERT_EQ(buses.size(), 15u);
    EXPECT_EQ(buses.front().price, 0);
    // Strictly rising, so two buses at the same price fail too.
    for (std::size_t i = 1; i < buses.size(); ++i) EXPECT_GT(buses[i].price, buses[i - 1].price) << buses[i].name;
}

TEST_F(BusTableTest, EveryBusIsAHeavyBusWithDistinctLooks) {
    const auto buses = LoadBuses();
    std::set<std::string> names;
    for (const auto& bus : buses) {
        names.insert(bus.name);
        EXPECT_GE(bus.mass, 8000) << bus.name;
        EXPECT_LE(bus.mass, 18000) << bus.name;
        EXPECT_GE(bus.maxSpeed, 70) << bus.name;
        EXPECT_LE(bus.maxSpeed, 110) << bus.name;
        EXPECT_LT(bus.wheelbase, bus.length) << bus.name;
        EXPECT_FALSE(bus.paints.empty()) << bus.name;
        for (const float bar : {bus.handling, bus.power, bus.grip}) {
            EXPECT_GE(bar, 0) << bus.name;
            EXPECT_LE(bar, 1) << bus.name;
        }
    }
    // The set drops repeated names, so equal sizes mean that each name is unique.
    EXPECT_EQ(names.size(), buses.size());
}

TEST_F(BusTableTest, BrokenFilesGiveAnErrorAndNoBuses) {
    // In order: text that does not parse, a missing preset list, two empty lists, and a preset and
    // bus that have nothing but a name.
    const std::vector<std::string> broken{"{ not json", R"({"buses": []})", R"({"handlingPresets": [], "buses": []})",
                                          R"({"handlingPresets": [{"name": "x"}], "buses": [{"name": "A"}]})"};
    for (const auto& text : broken) {
        // Declared inside the loop so that a message from one file cannot satisfy the check for
        // the next.
        std::string error;
        EXPECT_TRUE(BusTable::Load(Write(text), error).empty()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_TRUE(BusTable::Load("/no/such/buses.json", error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
