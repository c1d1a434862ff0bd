#include <fmt/format.h>

#include <optional>
#include <string>

#include "driving/DrivingFailRule.h"
#include "driving/Droping_Script.h"
#include "driving/Sitting_Script.h"
#include "driving/TrafficSystem.h"
#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Text.h"
#include "tests/driving/DrivingFixture.h"
#include "tests/support/Autopilot.h"
#include "tests/support/DrivenSample.h"
#include "tests/support/RoadRules.h"

// The driven proof of the driving levels: each driven to its complete panel
// in the city's traffic by an autopilot minding the road's rules, and by
// the longest bus on empty roads. The optimised build drives them all in
// every run (BUSLINE_DRIVE_ALL_LEVELS=1); the sanitizer build drives the same
// fixed tenth every time (DrivenSample).
namespace {

using testing_support::Autopilot;

// Time to drive a level: its length at a crawl, plus every stop's hold.
constexpr double kMetresPerSecond = 4;
constexpr double kSecondsPerPoint = 20;
constexpr double kSpareSeconds = 60;
constexpr float kHeldDrag = 1;
// A device that plays its levels with the city's traffic, and one without.
constexpr int kWithTrafficMemoryMb = 4096;
constexpr int kWithoutTrafficMemoryMb = 2048;
// What the banner says when a rule was broken: every violation sentence starts so.
constexpr char kViolation[] = "You did not";

// The first traffic car that touches the bus, at any speed.
class CarContact : public engine::Component {
public:
    bool touched = false;
    void OnCollisionEnter(const engine::Collision& hit) override {
        if (hit.gameObject && hit.gameObject->tag == driving::DrivingFailRule::kCarTag) touched = true;
    }
};

class DrivingLevelDriven : public driving_testing::DrivingFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (!testing_support::DrivenSample::Drives(GetParam(), !inTraffic))
            GTEST_SKIP() << "not in the sanitizer build's sample (BUSLINE_DRIVE_ALL_LEVELS=1 drives every level)";
        engine::Device::Get().OverrideSystemMemory(inTraffic ? kWithTrafficMemoryMb : kWithoutTrafficMemoryMb);
        DrivingFixture::SetUp();
    }
    void TearDown() override {
        Autopilot::Release(engine::Input::Get());
        DrivingFixture::TearDown();
        engine::Device::Get().OverrideSystemMemory(engine::Device::kFallbackMemoryMb);
    }

    // Drives in traffic, minding the road's rules, until the complete or
    // fail panel shows; the reason when it is not completed cleanly.
    std::string DriveToTheEnd(const driving::DrivingLevel& level) {
        // The rear axle keeps to the lane centre, as a bus driver keeps the back wheels off the kerb.
        const auto path = testing_support::RouteOf(level);
        Autopilot pilot(path);
        const auto& traffic = *Find("traffic_spwaner").GetComponent<driving::TrafficSystem>();
        std::optional<testing_support::RoadRules> rules;
        if (inTraffic) rules.emplace(path, driving_testing::DrivingData::Get().city, traffic);
        const auto& contact = Bus().gameObject().AddComponent<CarContact>();
        const auto* banner = Controller().Notification->gameObject().GetComponentInChildren<engine::Text>(true);
        const double budget = level.length / kMetresPerSecond +
                              kSecondsPerPoint * static_cast<double>(level.points.size()) + kSpareSeconds;
        const int frames = static_cast<int>(budget / testing_support::kFrame);
        // A hint that stops the clock is read and closed, as a player would.
        auto* hint = FindIfAny("RouteHint/HintOk");
        for (int frame = 0; frame < frames; ++frame) {
            if (hint && hint->activeInHierarchy()) hint->GetComponent<engine::Button>()->Click();
            if (contact.touched) return "a car touched the bus";
            if (rules && banner->text.starts_with(kViolation)) return "broke a rule: " + banner->text;
            if (Controller().completePanel->activeSelf()) return "";
            if (Controller().failPanel->activeSelf()) return "failed: " + Controller().failReason->text;
            if (auto* bus = engine::Vehicle::ActivePlayer()) {
                const auto& body = bus->rigidbody();
                pilot.Hold(body.drag() > kHeldDrag || body.isKinematic());
                if (rules) pilot.Limit(rules->LimitKmh(*bus, static_cast<float>(testing_support::kFrame)));
                pilot.Drive(*bus, engine::Input::Get());
            }
            Step();
        }
        const engine::Vector3 at = Bus().transform().position();
        return fmt::format("not complete after {:.0f} s, heading for route step {} at ({:.1f}, {:.1f})", budget,
                           pilot.target(), at.x, at.z);
    }

    bool inTraffic = true;

    // Who boarded stayed on board; who got off set off for a spot on the pavement.
    void ExpectEveryStopServed() {
        for (auto* point :
             driving::DrivingLevelBuilder::Points(*Controller().levels[static_cast<std::size_t>(GetParam())])) {
            auto* trigger = point->Find(driving::DrivingLevelBuilder::kTriggerName);
            if (!trigger) continue;
            if (auto* sitting = trigger->GetComponent<driving::Sitting_Script>()) {
                for (const auto& passenger : sitting->Passengers)
                    EXPECT_FALSE(passenger->gameObject().activeSelf()) << point->name() << " left someone waiting";
            }
            if (auto* drop = trigger->GetComponent<driving::Droping_Script>()) {
                for (const auto& passenger : drop->Passengers)
                    EXPECT_TRUE(passenger->hasDestination()) << point->name() << " kept someone on board";
            }
        }
    }
};

TEST_P(DrivingLevelDriven, ThroughEveryPointToTheCompletePanel) {
    const driving::DrivingLevel& level = levels[static_cast<std::size_t>(GetParam())];
    Play(GetParam());
    SkipIntro();
    EXPECT_EQ(DriveToTheEnd(level), "") << level.name;
    ExpectEveryStopServed();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DrivingLevelDriven, ::testing::Range(0, 20),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

// The longest bus of the garage (18 m, articulated) makes the same turns
// and stops in every level, its rear section trailing through each corner,
// on empty roads.
class DrivingLevelDrivenByTheLongestBus : public DrivingLevelDriven {
protected:
    void SetUp() override {
        inTraffic = false;
        DrivingLevelDriven::SetUp();
    }
};

TEST_P(DrivingLevelDrivenByTheLongestBus, ThroughEveryPointToTheCompletePanel) {
    const auto& buses = driving_testing::DrivingData::Get().buses;
    const auto longest = std::max_element(buses.begin(), buses.end(),
                                          [](const auto& a, const auto& b) { return a.length < b.length; });
    prefs.SetInt("currentPlayer", static_cast<int>(longest - buses.begin()));
    const driving::DrivingLevel& level = levels[static_cast<std::size_t>(GetParam())];
    Play(GetParam());
    SkipIntro();
    ASSERT_EQ(Bus().model().name, longest->name);
    EXPECT_EQ(DriveToTheEnd(level), "") << level.name;
    ExpectEveryStopServed();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DrivingLevelDrivenByTheLongestBus, ::testing::Range(0, 20),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

}  // namespace
