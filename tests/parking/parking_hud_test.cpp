/*
 * Checks the controls and hints drawn over a played level: which controls a steering scheme shows,
 * the gear indicator, the tutorial hints and the guide line switch. Tests feed queued keys, button
 * presses or direct calls to the manager, step frames, then read objects by name. Scheme, hint
 * counts and the guide line choice are kept outside the level, so some tests play several levels
 * in a row to see what carries over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/GuideLines.h"
#include "engine/vehicle/VehicleSettings.h"
#include "shell/ControlScheme.h"
#include "shell/TutorialHint.h"
#include "tests/parking/ParkingFixture.h"

namespace {

using engine::MobileControlType;
using engine::VehicleSettings;

class ParkingHudTest : public parking_testing::ParkingFixture {
protected:
    // Press and release get a frame each, so the key is seen going down before it goes up; queued
    // together they would share one frame.
    void Tap(engine::Key key) {
        engine::Input::Get().QueueKey(key, true);
        Step();
        engine::Input::Get().QueueKey(key, false);
        Step();
    }
    std::string Gear() { return Find("GearIndicator").GetComponent<engine::Text>()->text; }
};

TEST_F(ParkingHudTest, EachSchemeShowsItsOwnControls) {
    struct Case {
        int control;
        const char* shown;
        std::vector<const char*> hidden;
    };
    using shell::ControlScheme;
    Play(0);
    for (const auto& c :
         {Case{ControlScheme::kSteeringWheel, "SteeringWheel", {"SteerButtons", "TiltHint", "Joystick"}},
          Case{ControlScheme::kTouchButtons, "SteerButtons", {"SteeringWheel", "TiltHint", "Joystick"}},
          Case{ControlScheme::kTilt, "TiltHint", {"SteeringWheel", "SteerButtons", "Joystick"}}}) {
        // The schemes follow one another in the same level, so each round also proves that the
        // control shown by the round before has gone.
        Manager().Control(c.control);
        Step();
        EXPECT_TRUE(Active(c.shown)) << c.control;
        EXPECT_TRUE(Active("Pedals")) << c.control;
        for (const char* hidden : c.hidden) EXPECT_FALSE(Active(hidden)) << c.control << " " << hidden;
    }
    // Written straight to the settings instead of through Control, so the controls must follow the
    // setting itself on the next frame.
    VehicleSettings::Get().mobileControlType = MobileControlType::Joystick;
    Step();
    EXPECT_TRUE(Active("Joystick"));
    EXPECT_FALSE(Active("Pedals")) << "the stick is the pedal too";
}

// Q shifts down into reverse and E back up, as the hint says; the indicator follows.
TEST_F(ParkingHudTest, GearKeysShiftTheManualGearboxAndTheIndicatorShowsTheGear) {
    Play(0);
    StepSeconds(1);
    EXPECT_EQ(Gear(), "1");
    EXPECT_TRUE(Active("GearHint"));
    // One tap leads from first gear to reverse with no neutral between, and one tap back restores
    // the forward direction.
    Tap(engine::Key::Q);
    EXPECT_EQ(Bus().direction(), -1);
    EXPECT_EQ(Gear(), "R");
    EXPECT_TRUE(Active("GearDown"));
    Tap(engine::Key::E);
    EXPECT_EQ(Bus().direction(), 1);
    Manager().change_gear_system(shell::ControlScheme::kAutomaticGear);
    Step();
    EXPECT_EQ(Gear(), "D");
    EXPECT_FALSE(Active("GearHint")) << "no shift buttons, no hint";
}

TEST_F(ParkingHudTest, TutorialsGoOnceThePlayerHasDoneIt) {
    Play(0);
    ASSERT_TRUE(Manager().RaceToturial->activeSelf());
    engine::Input::Get().QueueKey(engine::Key::Up, true);
    // The key stays down for the whole wait, which has to cover both driving off and the fade of
    // the hint.
    StepSeconds(2);
    engine::Input::Get().QueueKey(engine::Key::Up, false);
    EXPECT_FALSE(Manager().RaceToturial->activeSelf());

    Play(kTutorialLevel);
    ASSERT_TRUE(Manager().GearToturial->activeSelf());
    StepSeconds(1);
    EXPECT_TRUE(Manager().GearToturial->activeSelf()) << "it waits for the player";
    // The gear hint waits for this press, not for time: it is still there after a second, then
    // goes within the fade.
    ASSERT_TRUE(Press("GearUp"));
    StepSeconds(shell::TutorialHint::kFadeSeconds + 0.1);
    EXPECT_FALSE(Manager().GearToturial->activeSelf());
}

// The driving hint fades on each level where the player drives off, the store
// counts those levels, and from then on it is a small reminder without its
// pointer. A level left without driving counts nothing.
TEST_F(ParkingHudTest, TheHintFadesOnceDoneAndShrinksToAReminderOverLevels) {
    using shell::TutorialHint;
    const std::string key = "hint_RaceToturial";
    // These lambdas look everything up again on each call, so no pointer is kept across a Play.
    const auto hint = [this] { return Manager().RaceToturial->GetComponent<TutorialHint>(); };
    const auto alpha = [this] { return Manager().RaceToturial->GetComponent<engine::CanvasGroup>()->alpha; };
    const auto text = [this] { return Find("RaceToturial/Text").GetComponent<engine::Text>()->text; };
    Play(2);
    StepSeconds(1);
    Play(2);
    EXPECT_EQ(prefs.GetInt(key), 0) << "standing still teaches nothing";
    // Levels without the gear lesson, which replaces this one.
    const std::vector<int> played{0, 2, 3};
    // The loop below indexes this list by the constant, so a changed constant must stop the test
    // here instead of reading past the end.
    ASSERT_EQ(static_cast<int>(played.size()), TutorialHint::kLevelsToLearn);
    for (int level = 0; level < TutorialHint::kLevelsToLearn; ++level) {
        Play(played[static_cast<std::size_t>(level)]);
        ASSERT_TRUE(Manager().RaceToturial->activeSelf()) << level;
        EXPECT_FALSE(hint()->reminding()) << level;
        EXPECT_EQ(text(), "Hold GO to drive into the parking bay");
        engine::Input::Get().QueueKey(engine::Key::Up, true);
        // Waits for the fade to begin instead of guessing how long driving off takes; 600 frames
        // is the limit.
        for (int frame = 0; frame < 600 && !hint()->fading(); ++frame) Step();
        engine::Input::Get().QueueKey(engine::Key::Up, false);
        ASSERT_TRUE(hint()->fading()) << level;
        // Half way through the fade the alpha must lie strictly between 0 and 1, which rules out a
        // hint that simply vanishes. The wait after it brings the total to one and a half fades.
        StepSeconds(TutorialHint::kFadeSeconds / 2);
        EXPECT_GT(alpha(), 0) << level;
        EXPECT_LT(alpha(), 1) << level;
        StepSeconds(TutorialHint::kFadeSeconds);
        EXPECT_FALSE(Manager().RaceToturial->activeSelf()) << level;
        // One more level is counted each time, so the store reads 1, 2 and 3 in turn, and the next
        // level played shows the reminder.
        EXPECT_EQ(prefs.GetInt(key), level + 1);
    }
    Play(4);
    ASSERT_TRUE(Manager().RaceToturial->activeSelf());
    EXPECT_TRUE(hint()->reminding());
    EXPECT_EQ(text(), "Hold GO");
    const auto size = Manager().RaceToturial->GetComponent<engine::RectTransform>()->rect().size();
    // The limit is half the area of a 400 by 100 box, which is 20000.
    EXPECT_LT(size.x * size.y, 0.5f * 400 * 100) << "a small reminder";
    EXPECT_FALSE(Active("RaceToturial/Pointer"));
}

// The pause panel's switch hides the lines on the ground and the choice
// holds for the next level.
TEST_F(ParkingHudTest, GuideLinesSwitchOffOnThePausePanelAndStaySo) {
    Play(0);
    auto* guides = Bus().gameObject().GetComponentInChildren<engine::GuideLines>(true);
    ASSERT_NE(guides, nullptr);
    EXPECT_TRUE(guides->shown);
    EXPECT_EQ(Find("ToggleGuideLines/Caption").GetComponent<engine::Text>()->text, "Guides on");
    ASSERT_TRUE(Press("OnPause"));
    StepSeconds(0.5);
    ASSERT_TRUE(Press("ToggleGuideLines"));
    Step();
    EXPECT_FALSE(guides->shown);
    // The fallback of 1 matters: a key that was never written would read 1, so a 0 proves that the
    // choice was stored.
    EXPECT_EQ(prefs.GetInt(parking::GamePlay_Manager::kGuideLinesKey, 1), 0);
    EXPECT_EQ(Find("ToggleGuideLines/Caption").GetComponent<engine::Text>()->text, "Guides off");
    Play(2);
    // Looked up again because the earlier pointer belongs to the level played before.
    guides = Bus().gameObject().GetComponentInChildren<engine::GuideLines>(true);
    ASSERT_NE(guides, nullptr);
    EXPECT_FALSE(guides->shown);
    ASSERT_TRUE(Press("OnPause"));
    StepSeconds(0.5);
    ASSERT_TRUE(Press("ToggleGuideLines"));
    // Read with no frame in between, so the switch must act within the press.
    EXPECT_TRUE(guides->shown);
}

// The hint knows where the bay shows (ahead of the bus in the chase view)
// and stands aside while the bay lies under it; its pointer stays on GO.
TEST_F(ParkingHudTest, TheHintStandsAsideWhileTheBayLiesUnderIt) {
    using shell::TutorialHint;
    Play(0);
    auto* hint = Manager().RaceToturial->GetComponent<TutorialHint>();
    const auto bay = hint->goal();
    ASSERT_TRUE(bay) << "the fixture's bay lies straight ahead of the bus";
    // Straight ahead means the middle of the canvas, give or take 20. Heights grow upwards, so a
    // bay beyond the bus lies above half height.
    EXPECT_NEAR(bay->x, engine::Canvas::kLandscapeSize.x / 2, 20);
    EXPECT_GT(bay->y, engine::Canvas::kLandscapeSize.y / 2) << "beyond the bus, up the picture";
    const auto rectOf = [this](const char* path) { return Find(path).GetComponent<engine::RectTransform>()->rect(); };
    const engine::Rect usual = rectOf("RaceToturial");
    const engine::Vector2 pointer = rectOf("RaceToturial/Pointer").center();
    std::optional<engine::Vector2> goal = usual.center();
    // The callback holds goal by reference, so later assignments move the bay without installing a
    // new callback.
    hint->goal = [&goal] { return goal; };
    Step();
    EXPECT_TRUE(hint->movedAside());
    const engine::Rect aside = rectOf("RaceToturial");
    EXPECT_FALSE(aside.Contains(*goal));
    // Yields the shared area of two rectangles; 0 means that the hint's new place leaves the
    // control uncovered.
    const auto overlap = [&aside](const engine::Rect& other) {
        const engine::Rect both = aside.Intersection(other);
        return both.width * both.height;
    };
    for (const char* control : {"ReverseCamImg", "ReverseOFF", "changeCameraView", "heightadjustcamera", "GearHint"})
        EXPECT_EQ(overlap(rectOf(control)), 0) << control;
    // The pointer sits under the hint in the hierarchy but must hold its place on screen to 0.01
    // while the hint moves.
    EXPECT_NEAR(rectOf("RaceToturial/Pointer").center().x, pointer.x, 0.01f);
    EXPECT_NEAR(rectOf("RaceToturial/Pointer").center().y, pointer.y, 0.01f);
    // Two ways for the bay to leave the hint: no known position at all, or one elsewhere on the
    // canvas.
    for (const auto& elsewhere : {std::optional<engine::Vector2>{}, std::optional(engine::Vector2{1200, 40})}) {
        // Each round first puts the bay back under the hint for a frame. Otherwise the second
        // round would start with the hint already home and show nothing.
        goal = usual.center();
        Step();
        goal = elsewhere;
        Step();
        EXPECT_FALSE(hint->movedAside());
        EXPECT_EQ(rectOf("RaceToturial"), usual) << "back in its place";
        EXPECT_NEAR(rectOf("RaceToturial/Pointer").center().x, pointer.x, 0.01f);
    }
}

}  // namespace
