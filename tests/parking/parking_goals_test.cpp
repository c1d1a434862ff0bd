/*
 * Plays levels and checks what happens when the bus reaches the finish, a hurdle or a kerb:
 * camera, sounds, panels, time scale and stored cash. A test starts a level, moves the bus by
 * placing it on a named object or by holding the vertical axis, and steps frames so that contacts
 * and delayed routines run before the expectations. The waits add up to a timeline, so their order
 * and lengths matter. The platform triggers and the reward caption are built by hand on the plain
 * engine fixture, apart from two tests that need a played level.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "parking/Collision_Handler.h"
#include "parking/FinishPoint.h"
#include "parking/LevelSkipper.h"
#include "parking/RewardDoubleCalcualte.h"
#include "parking/TriggersParking.h"
#include "tests/parking/ParkingFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using parking::ParkingTriggers;
using parking::TriggersParking;
using parking_testing::ParkingFixture;

class ParkingGoalsTest : public ParkingFixture {
protected:
    int cashBefore = 0;
    void SetUp() override {
        ParkingFixture::SetUp();
        // Cash is written after the base set-up and before a test plays a level, so each payout is
        // measured against a known 1000.
        prefs.SetInt("cash", 1000);
        cashBefore = prefs.GetInt("cash");
    }
    // Levels count from 0 here. at() throws for a level outside the list, and for a negative one
    // too, because the cast turns it into a huge index.
    int Reward(int level) { return levels.at(static_cast<std::size_t>(level)).reward; }
};

TEST_F(ParkingGoalsTest, FinishEndsTheLevelInSuccess) {
    Play(0);
    PlaceBusAt("FinishPoint");
    Step(2);
    EXPECT_TRUE(Manager().isGameFinished);
    EXPECT_FALSE(Active("GamePlayPanel"));
    EXPECT_FLOAT_EQ(Bus().brakeInput, 1);
    auto& finish = *InLevel("FinishPoint").GetComponent<parking::FinishPoint>();
    EXPECT_TRUE(finish.confettiObject.at(0)->activeSelf());
    EXPECT_FALSE(finish.confettiObject.at(1)->activeSelf());
    // The waits trace the finish sequence from the contact on: top view by about 1 s, second
    // confetti by about 2 s, completion panel by about 3.1 s. The first confetti and the brake are
    // due at once.
    StepSeconds(1);
    EXPECT_EQ(Manager().vehicleCam->mode, engine::CameraMode::TopView);
    StepSeconds(1);
    EXPECT_TRUE(finish.confettiObject.at(1)->activeSelf());
    EXPECT_TRUE(finish.confettiObject.at(1)->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(Active("CompletePanel"));
    StepSeconds(1.1);
    EXPECT_TRUE(Active("CompletePanel"));
    EXPECT_EQ(prefs.GetInt("cash"), cashBefore + Reward(0));
}

TEST_F(ParkingGoalsTest, TopViewKeepsTurningByFortyFiveDegreesASecond) {
    Play(0);
    PlaceBusAt("FinishPoint");
    Step(2);
    // The camera is in top view by the end of this second, so the first angle is read while it is
    // already turning.
    StepSeconds(1);
    const float early = Manager().vehicleCam->topViewAngle;
    StepSeconds(4);
    const float late = Manager().vehicleCam->topViewAngle;
    // Four seconds at 45 degrees a second make 180 degrees; the tolerance of 2 absorbs the
    // rounding of waits to whole frames.
    EXPECT_NEAR(late - early, 4 * 45.0f, 2.0f);
    EXPECT_GT(late, 90.0f) << "the incremental loop grows past one loop's end";
    // Just the horizontal offset counts, since the camera's height above the bus is free to be
    // anything.
    const engine::Vector3 above = Manager().vehicleCam->transform().position() - Bus().transform().position();
    EXPECT_LT(std::hypot(above.x, above.z), 0.1f) << "it turns about the bus, not the ground ahead of it";
}

TEST_F(ParkingGoalsTest, BrakeHoldsAfterTheFinishWhateverTheKeys) {
    Play(0);
    PlaceBusAt("FinishPoint");
    Step(2);
    // Half a second later the brake must still be full, which a brake applied for just the frame
    // of the contact would not satisfy.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Bus().brakeInput, 1);
    EXPECT_FALSE(Bus().canControl);
}

TEST_F(ParkingGoalsTest, HurdleAfterTheFinishChangesNothing) {
    Play(0);
    PlaceBusAt("FinishPoint");
    Step(2);
    PlaceBusAt("Hurdle0");
    Step(3);
    EXPECT_EQ(Plays("alarm"), 0);
    // Four seconds outlast both the finish sequence and the crash delay, so a failure that was
    // merely postponed would show up here as a panel or a time scale of 0.
    StepSeconds(4);
    EXPECT_TRUE(Active("CompletePanel"));
    EXPECT_FALSE(Active("FailPanel"));
    EXPECT_EQ(engine::Time::Get().timeScale(), 1);
}

TEST_F(ParkingGoalsTest, FinishDuringTheCrashDelayIsIgnored) {
    Play(0);
    PlaceBusAt("Hurdle0");
    Step(3);
    // The flag is set by a crash as well as by a finish: it means that the level has ended, not
    // that it was won.
    ASSERT_TRUE(Manager().isGameFinished);
    EXPECT_EQ(Manager().vehicleCam->mode, engine::CameraMode::WheelCamera);
    // Half a second falls inside the crash delay, so the bus enters the finish while the failure
    // panel is still pending.
    StepSeconds(0.5);
    PlaceBusAt("FinishPoint");
    Step(3);
    EXPECT_EQ(Plays("victory"), 0);
    StepSeconds(2);
    EXPECT_TRUE(Active("FailPanel"));
    EXPECT_FALSE(Active("CompletePanel"));
    EXPECT_EQ(engine::Time::Get().timeScale(), 0);
    EXPECT_EQ(prefs.GetInt("cash"), cashBefore);
    EXPECT_EQ(Manager().vehicleCam->mode, engine::CameraMode::ThirdPerson);
    // The cash labels read 0 on a failure although the store still holds its 1000.
    for (const auto& text : Manager().CashTxt) EXPECT_EQ(text->text, "0");
}

TEST_F(ParkingGoalsTest, TwoPlayerCollidersEnteringTheFinishPayOnce) {
    Play(0);
    // As a child of the bus this collider travels with it, so two colliders tagged Player can
    // enter the finish. If each entry counted, the sound would play twice and the reward be added
    // twice.
    auto& second = scene().CreateObject("SecondCollider", &Bus().gameObject());
    second.tag = "Player";
    second.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
    second.transform().SetLocalPosition({0, 1, 2});
    PlaceBusAt("FinishPoint");
    Step(3);
    StepSeconds(4);
    EXPECT_EQ(Plays("victory"), 1);
    EXPECT_EQ(prefs.GetInt("cash"), cashBefore + Reward(0));
}

TEST_F(ParkingGoalsTest, CrashedHurdleFlashesRedOnTheFrozenFailurePanel) {
    Play(0);
    auto* mesh = InLevel("Hurdle0").GetComponent<engine::MeshRenderer>();
    PlaceBusAt("Hurdle0");
    Step(3);
    // By now the failure panel is up and the time scale is 0. A flash on scaled time would stand
    // still, and the loop below would find the same colour in all of its 30 frames.
    StepSeconds(2.5);
    ASSERT_TRUE(Active("FailPanel"));
    EXPECT_TRUE(engine::TweenManager::Get().IsTweening(mesh));
    const engine::Color first = mesh->material.color;
    bool changed = false;
    for (int frame = 0; frame < 30 && !changed; ++frame) {
        Step();
        changed = mesh->material.color != first;
    }
    EXPECT_TRUE(changed) << "the flash runs on unscaled time";
}

TEST_F(ParkingGoalsTest, HurdleWithoutAMeshRendererStillFails) {
    Play(0);
    auto& hurdle = InLevel("Hurdle0");
    scene().Destroy(*hurdle.GetComponent<engine::MeshRenderer>());
    // A frame passes between the destroy and the check, so the test does not depend on the
    // component vanishing at once.
    Step();
    ASSERT_EQ(hurdle.GetComponent<engine::MeshRenderer>(), nullptr);
    // Counted before the crash as a baseline: with no renderer to colour, the crash must start no
    // tween, yet still sound the alarm and open the panel.
    const int tweens = engine::TweenManager::Get().count();
    PlaceBusAt("Hurdle0");
    Step(3);
    EXPECT_EQ(Plays("alarm"), 1);
    EXPECT_EQ(engine::TweenManager::Get().count(), tweens);
    StepSeconds(kCrashSeconds);
    EXPECT_TRUE(Active("FailPanel"));
}

// A kerb lies below the body: rolling a wheel onto it fails the level like
// any hurdle, while one the bus straddles between its wheels does not.
struct KerbCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold nothing
    // but letters, digits and underscores.
    const char* name;
    parking::LevelBox kerb;
    bool fails;
};

class ParkingKerbTest : public ParkingFixture, public ::testing::WithParamInterface<KerbCase> {
protected:
    static constexpr float kStick = 0.6f;
    // An upper limit on the drive, turned into 10 * 60 = 600 frames by the loop, so that a bus
    // that gets stuck ends the test instead of hanging it.
    static constexpr double kDriveSeconds = 10;
};

TEST_P(ParkingKerbTest, OnlyAWheelOnTheKerbCrashes) {
    const parking::LevelBox& kerb = GetParam().kerb;
    // Replaced before Play, so that the level is played with this kerb as its one hurdle.
    levels[0].hurdles = {kerb};
    Play(0);
    // Until the whole bus has passed the kerb, short of the finish.
    const float past = kerb.center.z + kerb.size.z / 2 + Bus().model().length / 2;
    engine::Input::Get().SetAxisOverride("Vertical", kStick);
    for (int frame = 0; frame < kDriveSeconds * 60 && !Manager().isGameFinished; ++frame) {
        Step();
        // For the kerb across the path the far edge lies at 8 + 0.3 / 2 = 8.15, and half the bus
        // length on top lets the rear wheels cross it too before the drive ends.
        if (Bus().transform().position().z > past) break;
    }
    // The override lives in the Input singleton and would keep the stick pushed if it were not
    // lifted.
    engine::Input::Get().ClearAxisOverride("Vertical");
    EXPECT_EQ(Plays("alarm") > 0, GetParam().fails);
    if (!GetParam().fails) {
        // Without this check a bus that never reached the kerb would pass as one that did not
        // crash.
        EXPECT_GT(Bus().transform().position().z, past) << "the bus drove on over the kerb";
    }
}

// Both kerbs are 0.15 high and centred at 0.075, so they rest on height 0. The first is 4 wide and
// crosses the wheels' path; the second is just 0.3 wide and runs 4 along the drive, between the
// wheels.
INSTANTIATE_TEST_SUITE_P(
    Kerbs, ParkingKerbTest,
    ::testing::Values(KerbCase{"AcrossThePath", {{0, 0.075f, 8}, {4, 0.15f, 0.3f}, 0, "kerb"}, true},
                      KerbCase{"BetweenTheWheels", {{0, 0.075f, 7}, {0.3f, 0.15f, 4}, 0, "kerb"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Driving into each kind of hurdle: the close-up looks at where the bus
// touched it and the failure panel names it.
TEST_F(ParkingGoalsTest, AFailureShowsWhatWasHitAndSaysWhy) {
    constexpr float kStick = 0.6f;
    constexpr double kDriveSeconds = 10;
    constexpr float kNearTheTouch = 3;  // metres from the hurdle's middle
    struct Case {
        const char* kind;
        engine::Vector3 size;
        const char* reason;
    };
    // The reason is more than the kind put into a sentence: a car becomes "a parked car" and a
    // kerb is driven onto, not crashed into.
    for (const auto& c : {Case{"cone", {0.6f, 0.8f, 0.6f}, "You crashed into a cone!"},
                          Case{"barrier", {3, 1.1f, 0.4f}, "You crashed into a barrier!"},
                          Case{"pillar", {0.8f, 3, 0.8f}, "You crashed into a pillar!"},
                          Case{"car", {1.8f, 1.5f, 4.2f}, "You crashed into a parked car!"},
                          Case{"kerb", {4, 0.15f, 0.3f}, "You drove onto a kerb!"},
                          Case{"", {2, 1, 1}, "You crashed into an obstacle!"}}) {
        // Half the height as the centre stands the hurdle on the ground: a cone 0.8 high is
        // centred at 0.4.
        const engine::Vector3 centre{0, c.size.y / 2, 8};
        levels[0].hurdles = {{centre, c.size, 0, c.kind}};
        Play(0);
        engine::Input::Get().SetAxisOverride("Vertical", kStick);
        for (int frame = 0; frame < kDriveSeconds * 60 && !Manager().isGameFinished; ++frame) Step();
        engine::Input::Get().ClearAxisOverride("Vertical");
        ASSERT_TRUE(Manager().isGameFinished) << c.kind;
        // One more frame lets the camera take up the close-up after the crash is noticed.
        Step();
        const auto& camera = Manager().vehicleCam;
        ASSERT_TRUE(camera->closeUpPoint()) << c.kind;
        const engine::Vector3 touch = InLevel("Hurdle0").transform().position();
        // The bound is the larger of 3 and half the hurdle's width. The widest here is 4, half of
        // which is 2, so 3 applies in all these cases.
        EXPECT_LT((*camera->closeUpPoint() - touch).Length(), std::max(kNearTheTouch, c.size.x / 2)) << c.kind;
        const engine::Vector3 toTouch = (*camera->closeUpPoint() - camera->transform().position()).Normalized();
        // The dot product of two unit vectors is the cosine of the angle between them; above 0.99
        // means within about 8 degrees.
        EXPECT_GT(engine::Vector3::Dot(camera->transform().forward(), toTouch), 0.99f) << c.kind;
        // The close-up is checked before this wait, because the camera is back in third person
        // once the failure panel is up.
        StepSeconds(parking::Collision_Handler::kFailDelaySeconds + 0.1);
        ASSERT_TRUE(Active("FailPanel")) << c.kind;
        EXPECT_EQ(Find("FailPanel/failReason").GetComponent<engine::Text>()->text, c.reason);
    }
}

class TriggersParkingTest : public testing_support::EngineFixture {
protected:
    // Builds a platform, its controls, two blockers and one trigger pad wired to them all. A
    // further call makes a new set under the same names, so tests reach the latest set through the
    // pointers below and not by name.
    TriggersParking& Pad(ParkingTriggers value) {
        auto& platform = Create("Platform");
        animator = &platform.AddComponent<engine::Animator>();
        for (const char* name : {"top", "bottom", "front", "topFrwd"}) {
            animator->AddClip({name, 1, false, {}});
            animator->BindTrigger(name, name);
        }
        controls = &Create("controlsBtn");
        blocker = &Create("Blocker");
        blocker1 = &Create("Blocker1");
        // Starts hidden, so that a routine putting it up can be told from one that leaves it
        // alone.
        blocker1->SetActive(false);
        pad = &Create("Trigger0");
        auto& trigger = pad->AddComponent<TriggersParking>();
        trigger.parkingTrigger = value;
        trigger.animPlayer = animator;
        trigger.elevator = &platform;
        trigger.controlsBtn = controls;
        trigger.blockerCube = blocker;
        trigger.blockerCube1 = blocker1;
        return trigger;
    }
    // These are set by Pad and null before its first call; they point at scene objects and own
    // nothing.
    engine::Animator* animator = nullptr;
    engine::GameObject* controls = nullptr;
    engine::GameObject* blocker = nullptr;
    engine::GameObject* blocker1 = nullptr;
    engine::GameObject* pad = nullptr;
};

TEST_F(TriggersParkingTest, PlatformValuesFireTheirAnimationTriggers) {
    struct Case {
        ParkingTriggers value;
        const char* clip;
    };
    // Three values fire a trigger of their own name, but frontFrwd fires topFrwd.
    for (const Case c : {Case{ParkingTriggers::top, "top"}, Case{ParkingTriggers::bottom, "bottom"},
                         Case{ParkingTriggers::front, "front"}, Case{ParkingTriggers::frontFrwd, "topFrwd"}}) {
        auto& trigger = Pad(c.value);
        trigger.TriggerFunc();
        Step();
        EXPECT_EQ(animator->currentClip(), c.clip);
        EXPECT_FALSE(controls->activeSelf());
    }
}

TEST_F(TriggersParkingTest, BarrierRoutineRemovesTheBlockerThenItself) {
    Pad(ParkingTriggers::top).TriggerFunc();
    // The waits bracket two moments: the blocker goes between 1.9 and 2.05 s, and the pad itself
    // between 2.05 and 2.3 s.
    StepSeconds(1.9);
    EXPECT_TRUE(blocker->activeSelf());
    StepSeconds(0.15);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_TRUE(pad->activeSelf());
    StepSeconds(0.25);
    EXPECT_FALSE(pad->activeSelf());
}

TEST_F(TriggersParkingTest, ControlsRoutineBringsTheControlsBackAndPutsUpTheSecondBarrier) {
    auto& trigger = Pad(ParkingTriggers::controlsBtnsTrue);
    // Hidden by hand so that their return, between 0.9 and 1.1 s, is visible.
    controls->SetActive(false);
    trigger.TriggerFunc();
    StepSeconds(0.9);
    EXPECT_FALSE(controls->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_TRUE(blocker1->activeSelf());
    EXPECT_EQ(animator->currentClip(), "");
}

TEST_F(ParkingGoalsTest, ChildTriggerPutsTheBusOnTheElevator) {
    Play(0);
    auto& lift = scene().CreateObject("elevator", &InLevel("Ground").root());
    auto& trigger = scene().CreateObject("ChildPad").AddComponent<TriggersParking>();
    trigger.parkingTrigger = ParkingTriggers::child;
    trigger.elevator = &lift;
    trigger.TriggerFunc();
    // No frame is stepped before this check: the bus must be reparented within the call itself.
    EXPECT_EQ(Bus().gameObject().parent(), &lift);
    const float before = Bus().transform().position().y;
    lift.transform().SetLocalPosition({0, 3, 0});
    Step();
    // The platform goes to height 3 and the bus must rise by more than 2.5, which leaves up to 0.5
    // for the bus to settle.
    EXPECT_GT(Bus().transform().position().y, before + 2.5f) << "the bus rides along with the platform";
}

TEST_F(ParkingGoalsTest, LevelSkipperShowsThePlayedAndTheNextLevel) {
    Play(4);
    auto& skipper = *Find("FailPanel/LevelSkipper").GetComponent<parking::LevelSkipper>();
    // The panel is switched on by hand without a crash, and the figures are read with no frame in
    // between. Level index 4 is shown as 5, the next as 6.
    Manager().FailPanel->SetActive(true);
    EXPECT_EQ(skipper.mode_no, 2);
    EXPECT_EQ(skipper.curent_no, 5);
    EXPECT_EQ(skipper.next_no, 6);
    EXPECT_EQ(skipper.current_level_no->text, "5");
    EXPECT_EQ(skipper.next_level_no->text, "6");
}

class RewardDoubleCalcualteTest : public testing_support::EngineFixture {};

TEST_F(RewardDoubleCalcualteTest, RewardEarnerMultipliesTheDefaultReward) {
    auto& object = Create("RewardPanel");
    auto& label = Create("rewardText", &object).AddComponent<engine::Text>();
    // The label is assigned inside the spawn callback because it must already read 50 when Spawn
    // returns, before any multiplier is applied.
    auto& caption = scene().Spawn("Caption", &object, [&](engine::GameObject& o) {
        o.AddComponent<parking::RewardDoubleCalcualte>().rewardText = &label;
    });
    auto& reward = *caption.GetComponent<parking::RewardDoubleCalcualte>();
    EXPECT_EQ(reward.defaultReward, 50);
    EXPECT_EQ(label.text, "50");
    struct Case {
        int multiplier;
        int shown;
    };
    // One object takes all three multipliers in turn, which shows that each starts from the
    // default: 50 * 3 = 150, then 50 * 2 = 100 and not 300.
    for (const Case c : {Case{3, 150}, Case{2, 100}, Case{1, 50}}) {
        reward.RewardEarner(c.multiplier);
        EXPECT_EQ(reward.earnedReward, c.shown);
        EXPECT_EQ(label.text, std::to_string(c.shown));
    }
}

}  // namespace
