/*
 * Checks the zones that judge or inform the player: traffic signals, stop zones, speed limits and
 * signs. The tests call the trigger handlers directly with the bus's collider, so no driving into
 * a zone is needed and speed, heading and moment are set exactly. Verdicts are read from one
 * shared text, and a zone that has given its verdict on a stop or a speed switches its collider
 * off. Only the signal tests let time run, because its phases change with time.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/SignMessage.h"
#include "driving/SpeedChecker.h"
#include "driving/StopChecker.h"
#include "driving/TrafficSignal.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/Vehicle.h"
#include "tests/support/BusOnFloor.h"
#include "tests/support/EngineFixture.h"

namespace {

using driving::TrafficSignal;

constexpr float kFloorSize = 100;
// Compared with the banner letter for letter, so these must change together with the texts the
// zones show.
constexpr const char* kFollowedRule = "You Successfully followed the rule.";
constexpr const char* kBrokeRule = "You did not followed the rule.";

// A rule zone beside a bus whose speed the test sets, and the banner's text.
class RuleZonesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        busObject = &testing_support::BuildBusOnFloor(scene(), kFloorSize);
        busCollider = busObject->GetComponent<engine::BoxCollider>();
        banner = &Create("NotificationText").AddComponent<engine::Text>();
        Step();
    }
    // Takes km/h and sets m/s along the world's z axis: 36 km/h becomes 10 m/s.
    void SetSpeed(float kmh) { busObject->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, kmh / 3.6f}); }
    template <class Zone>
    Zone& AddZone(const std::string& name) {
        auto& object = Create(name);
        // This collider's enabled flag is what ZoneOn reads to tell whether the zone can still be
        // set off.
        object.AddComponent<engine::BoxCollider>().SetTrigger(true);
        return object.AddComponent<Zone>();
    }
    bool ZoneOn(engine::Component& zone) { return zone.gameObject().GetComponent<engine::BoxCollider>()->enabled(); }

    engine::GameObject* busObject = nullptr;
    engine::BoxCollider* busCollider = nullptr;
    engine::Text* banner = nullptr;
};

TEST_F(RuleZonesTest, SignalRunsRedYellowGreenAndJudgesEveryExitByItsPhase) {
    auto& signal = AddZone<TrafficSignal>("Signal");
    signal.texttype = banner;
    for (const char* lamp : {"Red", "Yellow", "Green"}) {
        auto& object = Create(lamp, &signal.gameObject());
        (std::string(lamp) == "Red"      ? signal.Red
         : std::string(lamp) == "Yellow" ? signal.Yellow
                                         : signal.Green) = &object;
    }
    // One moment in each phase and one in the next red, in seconds from the start. Yellow counts
    // as followed: only an exit on red is a violation.
    const struct {
        double at;
        bool red;
        const char* told;
    } exits[] = {{2, true, TrafficSignal::kRan},
                 {7, false, TrafficSignal::kFollowed},
                 {12, false, TrafficSignal::kFollowed},
                 {16, true, TrafficSignal::kRan}};
    double now = 0;
    for (const auto& exit : exits) {
        // The times are absolute, so only the difference is stepped: 2, 5, 5 and 4 s.
        StepSeconds(exit.at - now);
        now = exit.at;
        SCOPED_TRACE(exit.at);
        EXPECT_EQ(signal.IsRed, exit.red);
        // Without this, the text from the previous exit could pass for the answer to this one, as
        // at 12 s, where the same verdict is due again.
        banner->text.clear();
        signal.OnTriggerExit(*busCollider);
        EXPECT_EQ(banner->text, exit.told);
    }
    EXPECT_TRUE(signal.Red->activeSelf());
    EXPECT_FALSE(signal.Green->activeSelf());
}

TEST_F(RuleZonesTest, DelayedSignalStaysRedOnePhaseLonger) {
    auto& signal = AddZone<TrafficSignal>("CrossSignal");
    // Set before the first step, so the delay applies from the very first red.
    signal.startDelay = TrafficSignal::kPhaseSeconds;
    // At 7 s the undelayed signal above has left red; this one is still in it, and shows yellow at
    // 12 s and green at 17 s.
    StepSeconds(7);
    EXPECT_TRUE(signal.IsRed);
    StepSeconds(5);
    EXPECT_TRUE(signal.IsYellow);
    StepSeconds(5);
    EXPECT_TRUE(signal.IsGreen);
}

TEST_F(RuleZonesTest, StopZoneTakesOneKilometreAnHourAsAStopAndJudgesOnce) {
    struct Case {
        float kmh;
        const char* told;
    };
    for (const Case& test : {Case{1.0f, kFollowedRule}, Case{1.1f, kBrokeRule}}) {
        SCOPED_TRACE(test.kmh);
        auto& stop = AddZone<driving::StopChecker>("Stop");
        stop.texttype = banner;
        banner->text.clear();
        SetSpeed(test.kmh);
        stop.OnTriggerStay(*busCollider);
        // Compares pointers, not letters, which works because the table holds these same
        // constants. Too fast a bus is not judged while it is inside, as it may still stop; the
        // verdict comes when it leaves.
        if (test.told == kBrokeRule) {
            EXPECT_EQ(banner->text, "");
            stop.OnTriggerExit(*busCollider);
        }
        EXPECT_EQ(banner->text, test.told);
        // Either verdict uses the zone up, hence the new zone for each case.
        EXPECT_FALSE(ZoneOn(stop));
    }
}

TEST_F(RuleZonesTest, SpeedZoneJudgesTheSpeedAtEntryAgainstItsLimit) {
    struct Case {
        float kmh;
        const char* told;
    };
    // A bus at exactly the limit is within it; 0.1 km/h more breaks the rule.
    for (const Case& test : {Case{40.0f, kFollowedRule}, Case{40.1f, kBrokeRule}}) {
        SCOPED_TRACE(test.kmh);
        auto& check = AddZone<driving::SpeedChecker>("Speed40");
        check.Speed = 40;
        check.Message = banner;
        SetSpeed(test.kmh);
        check.OnTriggerEnter(*busCollider);
        EXPECT_EQ(banner->text, test.told);
        EXPECT_FALSE(ZoneOn(check));
    }
}

TEST_F(RuleZonesTest, ZonesIgnoreEverythingButThePlayer) {
    auto& car = Create("Car");
    auto& carCollider = car.AddComponent<engine::BoxCollider>();
    auto& sign = AddZone<driving::SignMessage>("Sign");
    sign.textmessage = "School ahead.";
    sign.texttype = banner;
    auto& check = AddZone<driving::SpeedChecker>("Speed30");
    check.Message = banner;
    sign.OnTriggerEnter(carCollider);
    check.OnTriggerEnter(carCollider);
    EXPECT_EQ(banner->text, "");
    // Another car must not use the zone up either: it stays on for the bus.
    EXPECT_TRUE(ZoneOn(check));
    // The same sign now answers the bus, so its silence before was due to who came, not to how it
    // was set up.
    sign.OnTriggerEnter(*busCollider);
    EXPECT_EQ(banner->text, "School ahead.");
}

// A sign is for the traffic it faces: the bus passing it the other way or
// across hears nothing.
TEST_F(RuleZonesTest, ASignTellsOnlyTheBusGoingTheWayItFaces) {
    auto& sign = AddZone<driving::SignMessage>("Sign");
    sign.textmessage = "Speed limit 30 km/h ahead. Slow down.";
    sign.texttype = banner;
    // The sign keeps its default heading, so these yaws are the angles between the bus and the
    // sign: head-on and square across stay silent, while 30 degrees off still counts as going its
    // way.
    for (const auto& [yaw, told] : {std::pair{180.0f, false}, std::pair{90.0f, false}, std::pair{30.0f, true}}) {
        banner->text.clear();
        busObject->transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        sign.OnTriggerEnter(*busCollider);
        EXPECT_EQ(banner->text.empty(), !told) << "bus turned " << yaw;
    }
}

}  // namespace
