/*
 * Plays the parking scene on the fixture's small levels and checks what its buttons do to the
 * manager, bus, cameras, sound, clock and saved settings. A test sets the preferences it needs,
 * calls Play to load the scene, presses buttons by name, steps frames and then reads the result.
 * Preferences that choose the bus have to be set before Play, since they are read while the scene
 * is created. Pausing stops scaled time but frames still run, so tests can step through a pause
 * and see what waits and what goes on.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleSettings.h"
#include "parking/ParkingLevelBuilder.h"
#include "tests/parking/ParkingFixture.h"

namespace {

using parking_testing::ParkingFixture;

class ParkingControllerTest : public ParkingFixture {};

TEST_F(ParkingControllerTest, CreationStartsTheChosenLevelAndBus) {
    // Set before Play, as the bus is chosen during the load. The value is an index from 0, so 2
    // means Players.at(2).
    prefs.SetInt("currentPlayer", 2);
    Play(3);
    EXPECT_TRUE(Manager().Levels.at(3)->activeSelf());
    EXPECT_FALSE(Manager().Levels.at(0)->activeSelf());
    EXPECT_EQ(engine::Vehicle::ActivePlayer()->gameObject().GetComponent<engine::Vehicle>(),
              Manager().Players.at(2)->GetComponent<engine::Vehicle>());
    // num counts from 1 while LevelNum counts from 0: Play(3) gives 4, the number the caption
    // shows.
    EXPECT_EQ(Manager().num, 4);
    EXPECT_EQ(Find("levelNumber").GetComponent<engine::Text>()->text, "LEVEL <color=yellow>4</color>");
    EXPECT_TRUE(Active("GamePlayPanel"));
    EXPECT_FALSE(engine::VehicleSettings::Get().automaticGear);
    EXPECT_EQ(engine::VehicleSettings::Get().handlingPreset, parking::GamePlay_Manager::kHandlingPreset);
    ASSERT_TRUE(Manager().ReverseCam);
    // The mirror camera is a child of the bus, so it moves with it; it starts switched off until
    // the rear view is opened.
    EXPECT_EQ(Manager().ReverseCam->gameObject().parent(), &Bus().gameObject());
    EXPECT_FALSE(Manager().ReverseCam->enabled());
    EXPECT_FALSE(Bus().gearShiftingSound->enabled());
}

// A load builds the level it plays and the bus it drives, nothing else; an
// entry reached for later is built then, inactive.
TEST_F(ParkingControllerTest, ALoadBuildsOnlyThePlayedLevelAndTheChosenBus) {
    prefs.SetInt("currentPlayer", 2);
    Play(3);
    // Read before any at() call on another entry, because reaching for an entry builds it and
    // would change these lists.
    EXPECT_EQ(testing_support::BuiltEntries(Manager().Levels), std::vector<int>{3});
    EXPECT_EQ(testing_support::BuiltEntries(Manager().Players), std::vector<int>{2});
    EXPECT_EQ(CountWith<engine::Vehicle>(), 1);
    for (const auto& level : levels)
        EXPECT_EQ(scene().Find(parking::ParkingLevelBuilder::RootName(level)) != nullptr, level.index == 3)
            << level.index;
    EXPECT_EQ(Manager().Levels_score.size(), levels.size()) << "every level's reward is known without building it";

    // This access builds the bus, which raises the count from one to two. It comes up inactive,
    // and the active player must stay the chosen bus.
    EXPECT_FALSE(Manager().Players.at(0)->activeSelf());
    EXPECT_EQ(CountWith<engine::Vehicle>(), 2);
    EXPECT_EQ(engine::Vehicle::ActivePlayer(), Manager().Players.at(2)->GetComponent<engine::Vehicle>());
}

TEST_F(ParkingControllerTest, DamagedIndicesPlayTheNearestLevelAndBus) {
    prefs.SetInt("currentPlayer", 99);
    // Both indices lie past the end: with six levels this asks for 11 and gets 5. LevelNum itself
    // is corrected to 5, so code that reads it later sees a valid index, and num becomes 6.
    Play(kLevelCount + 5);
    EXPECT_EQ(menu::MenuManager::LevelNum, kLevelCount - 1);
    EXPECT_TRUE(Manager().Levels.back()->activeSelf());
    EXPECT_EQ(&Bus().gameObject(), Manager().Players.back().get());
    EXPECT_EQ(Manager().num, kLevelCount);
}

TEST_F(ParkingControllerTest, TutorialLevelShowsOnlyTheGearOverlay) {
    struct Case {
        int level;
        bool gear;
    };
    // The tutorial level comes first and then its neighbours on both sides, so an overlay left
    // over from the load before would be caught. One overlay shows on each level, gear or race.
    for (const Case c : {Case{kTutorialLevel, true}, Case{0, false}, Case{kTutorialLevel + 1, false}}) {
        Play(c.level);
        EXPECT_EQ(Manager().GearToturial->activeSelf(), c.gear) << c.level;
        EXPECT_EQ(Manager().RaceToturial->activeSelf(), !c.gear) << c.level;
    }
}

TEST_F(ParkingControllerTest, SoundOffSilencesClicksButNotAlarmOrVictory) {
    // The stored value is inverted: 1 means sound off and 0 means sound on, as the next test sets
    // it.
    prefs.SetInt("sound", 1);
    Play(0);
    EXPECT_TRUE(Press("OnPause"));
    // Gives the pause panel time to appear, so that the resume button is there to press.
    StepSeconds(0.2);
    EXPECT_TRUE(Press("OnResume"));
    EXPECT_TRUE(Press("ReverseON"));
    EXPECT_EQ(Plays("button_click"), 0);
    PlaceBusAt("FinishPoint");
    // A few frames are enough, since these sounds start on arrival and don't wait for the result
    // panel.
    Step(3);
    EXPECT_EQ(Plays("victory"), 1);
    EXPECT_EQ(Plays("cheer"), 1);

    // A fresh load, because the first level has already been finished and this part needs a bus
    // that can still crash.
    Play(1);
    PlaceBusAt("Hurdle0");
    Step(3);
    EXPECT_EQ(Plays("alarm"), 1);
    EXPECT_EQ(Plays("button_click"), 0);
}

TEST_F(ParkingControllerTest, ClicksSoundWhenSoundIsOn) {
    prefs.SetInt("sound", 0);
    Play(0);
    EXPECT_TRUE(Press("ReverseON"));
    EXPECT_EQ(Plays("button_click"), 1);
}

TEST_F(ParkingControllerTest, PauseSlidersWriteEveryFrame) {
    Play(0);
    EXPECT_TRUE(Press("OnPause"));
    StepSeconds(0.2);
    ASSERT_TRUE(Active("PausePanel"));
    // The clock stands still from here on, so the slider checks below prove that values are
    // written without scaled time passing.
    EXPECT_EQ(engine::Time::Get().timeScale(), 0);
    // Volume gets the value and music its complement, such as 0.3 and 0.7. No value is 0.5, so
    // swapping the two sliders would fail.
    for (const float value : {0.3f, 0.7f, 0.45f}) {
        Manager().vol->SetValue(value);
        Manager().musicSlider->SetValue(1 - value);
        Step();
        EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), value);
        EXPECT_FLOAT_EQ(prefs.GetFloat("music"), 1 - value);
        EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), value);
        EXPECT_FLOAT_EQ(Manager().musicSource->volume, 1 - value);
    }
    // The last pair, 0.45 and 0.55, must survive resuming: closing the panel may not restore the
    // older values.
    EXPECT_TRUE(Press("OnResume"));
    Step();
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.45f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("music"), 0.55f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), 0.45f);
    EXPECT_EQ(engine::Time::Get().timeScale(), 1);
}

// The engine and music sources are switched off as components during the pause, so both have to be
// enabled again on resume.
TEST_F(ParkingControllerTest, PauseSilencesTheBusAndResumeBringsItBack) {
    Play(0);
    EXPECT_TRUE(Press("OnPause"));
    StepSeconds(0.2);
    EXPECT_FALSE(Bus().engineSoundIdle->enabled());
    EXPECT_FALSE(Manager().musicSource->enabled());
    EXPECT_TRUE(Press("OnResume"));
    EXPECT_TRUE(Bus().engineSoundIdle->enabled());
    EXPECT_TRUE(Manager().musicSource->enabled());
    EXPECT_TRUE(Active("GamePlayPanel"));
}

// A bus tipped onto its side and rolling comes down upright, facing its way, at rest.
TEST_F(ParkingControllerTest, RespawnPutsATippedBusUprightAtRest) {
    Play(0);
    // Lets the bus settle on its wheels before it is tipped.
    StepSeconds(1);
    constexpr float kHeading = 70;
    // Heading 70 and roll 80 degrees: the respawn has to drop the roll and keep the heading.
    Bus().rigidbody().MoveRotation(engine::Quaternion::Euler(0, kHeading, 80));
    Bus().rigidbody().SetAngularVelocity({0, 0, 2});
    EXPECT_TRUE(Press("RespawnCar"));
    EXPECT_NEAR(Bus().transform().up().y, 1, 1e-3);
    const engine::Vector3 facing = engine::Quaternion::Euler(0, kHeading, 0) * engine::Vector3::forward();
    // The dot product of two unit vectors is 1 when they point the same way; a tolerance of 0.001
    // allows about 2.6 degrees.
    EXPECT_NEAR(engine::Vector3::Dot(Bus().transform().forward(), facing), 1, 1e-3);
    EXPECT_EQ(Bus().rigidbody().angularVelocity().Length(), 0);
    StepSeconds(2);
    EXPECT_GT(Bus().transform().up().y, 0.99f) << "it lands on its wheels";
}

TEST_F(ParkingControllerTest, RespawnStaysFrozenThroughAPause) {
    Play(0);
    StepSeconds(1);
    // Taken after the bus has settled, so the lift is measured from its resting height and not
    // from a point in its fall.
    const float before = Bus().transform().position().y;
    EXPECT_TRUE(Press("RespawnCar"));
    EXPECT_NEAR(Bus().transform().position().y, before + parking::GamePlay_Manager::kRespawnLift, 1e-3);
    // Rotation is locked after a respawn so the bus can't tip again while it drops; a timer on
    // scaled time releases it.
    EXPECT_EQ(Bus().rigidbody().constraints(), engine::kFreezeRotation);
    EXPECT_TRUE(Press("OnPause"));
    StepSeconds(0.2);
    // Three seconds of frames at time scale 0 are far longer than the lock lasts, so a timer on
    // real time would have released it.
    StepSeconds(3);
    EXPECT_EQ(Bus().rigidbody().constraints(), engine::kFreezeRotation) << "scaled time stands still";
    EXPECT_TRUE(Press("OnResume"));
    // After the resume the lock still holds at 0.2 s and must be gone by 0.5 s, which brackets the
    // release without fixing its exact moment.
    StepSeconds(0.2);
    EXPECT_EQ(Bus().rigidbody().constraints(), engine::kFreezeRotation);
    StepSeconds(0.3);
    EXPECT_EQ(Bus().rigidbody().constraints(), engine::kFreezeNone);
}

// One mirror: the rear view fills the HUD's mirror area exactly, clear of the
// level caption and of the banner's strip along the top, and the area draws
// no second frame of its own.
TEST_F(ParkingControllerTest, TheMirrorIsOneFrameClearOfTheCaptionAndTheBanner) {
    Play(0);
    ASSERT_TRUE(Press("ReverseON"));
    const auto rectOf = [this](const char* path) { return Find(path).GetComponent<engine::RectTransform>()->rect(); };
    const engine::Rect frame = rectOf("ReverseCamImg");
    const engine::Vector2 canvas = engine::Canvas::kLandscapeSize;
    // The viewport is in fractions of the screen and the frame in canvas units, so it is scaled up
    // first: x 0.25 on a canvas 1000 wide is 250. Half a unit is allowed for rounding.
    const engine::Rect& view = Manager().ReverseCam->viewport;
    EXPECT_NEAR(view.x * canvas.x, frame.x, 0.5f);
    EXPECT_NEAR(view.y * canvas.y, frame.y, 0.5f);
    EXPECT_NEAR(view.width * canvas.x, frame.width, 0.5f);
    EXPECT_NEAR(view.height * canvas.y, frame.height, 0.5f);
    // Alpha 0 keeps the area in the layout without drawing it over the camera's picture.
    EXPECT_EQ(Find("ReverseCamImg").GetComponent<engine::Image>()->color.a, 0);
    const auto overlap = [&frame](const engine::Rect& other) {
        const engine::Rect both = frame.Intersection(other);
        return both.width * both.height;
    };
    EXPECT_EQ(overlap(rectOf("levelNumber")), 0);
    // y grows upwards, so the frame's top edge has to stay below the canvas height less the
    // banner's height.
    EXPECT_LE(frame.yMax(), canvas.y - engine::BannerSlot::kBannerSize.y);
    EXPECT_EQ(overlap(rectOf("ReverseOFF")), 0) << "the close button leaves the view whole";
}

TEST_F(ParkingControllerTest, RearViewTurnsTheMirrorCameraOnAndOff) {
    Play(0);
    EXPECT_TRUE(Press("ReverseON"));
    EXPECT_TRUE(Active("ReverseCamImg"));
    // The HUD area and the camera are switched together; a camera left on would keep drawing with
    // its frame gone.
    EXPECT_TRUE(Manager().ReverseCam->enabled());
    EXPECT_EQ(Manager().ReverseCam->gameObject().tag, "reverse");
    EXPECT_TRUE(Press("ReverseOFF"));
    EXPECT_FALSE(Active("ReverseCamImg"));
    EXPECT_FALSE(Manager().ReverseCam->enabled());
}

TEST_F(ParkingControllerTest, CameraViewCyclesChaseTopAndCab) {
    using engine::CameraMode;
    struct Case {
        CameraMode from;
        CameraMode to;
    };
    Play(0);
    // Three views form a ring, chase to top to cab and back to chase. The wheel camera is outside
    // the ring, so the button leaves it as it is.
    for (const Case c :
         {Case{CameraMode::ThirdPerson, CameraMode::TopView}, Case{CameraMode::TopView, CameraMode::FirstPerson},
          Case{CameraMode::FirstPerson, CameraMode::ThirdPerson},
          Case{CameraMode::WheelCamera, CameraMode::WheelCamera}}) {
        // Sets the starting view directly, so each case stands alone whatever the one before it
        // left.
        Manager().vehicleCam->SetMode(c.from);
        EXPECT_TRUE(Press("changeCameraView"));
        EXPECT_EQ(Manager().vehicleCam->mode, c.to) << engine::CameraModeName(c.from);
    }
    EXPECT_TRUE(Press("heightadjustcamera"));
    EXPECT_TRUE(Manager().vehicleCam->raised());
}

// The view the player picked is the one the next level and a retry open in.
TEST_F(ParkingControllerTest, TheChosenViewHoldsForTheNextLevel) {
    using engine::CameraMode;
    Play(0);
    // Fatal, because the views expected below are one press apart and only line up when the first
    // press starts from the chase view.
    ASSERT_EQ(Manager().vehicleCam->mode, CameraMode::ThirdPerson);
    for (const CameraMode chosen : {CameraMode::TopView, CameraMode::FirstPerson, CameraMode::ThirdPerson}) {
        ASSERT_TRUE(Press("changeCameraView"));
        // The first pass moves from level 0 to level 2; the later ones load level 2 again, which
        // covers a retry.
        Play(2);
        EXPECT_EQ(Manager().vehicleCam->mode, chosen) << engine::CameraModeName(chosen);
    }
}

// The scheme and gearbox choices sit on the pause panel.
TEST_F(ParkingControllerTest, ControlAndGearButtonsUseTheSharedMappings) {
    Play(0);
    EXPECT_TRUE(Press("OnPause"));
    StepSeconds(0.5);
    EXPECT_TRUE(Press("Control:3"));
    EXPECT_EQ(prefs.GetInt("Control"), 3);
    EXPECT_EQ(engine::VehicleSettings::Get().mobileControlType, engine::MobileControlType::TouchScreen);
    // 2 selects the automatic gearbox and 1 the manual one. Automatic hides the shift buttons, as
    // there is nothing to shift by hand.
    EXPECT_TRUE(Press("change_gear_system:2"));
    EXPECT_TRUE(engine::VehicleSettings::Get().automaticGear);
    EXPECT_FALSE(Active("GearUp"));
    EXPECT_TRUE(Press("Control:2"));
    EXPECT_EQ(engine::VehicleSettings::Get().mobileControlType, engine::MobileControlType::SteeringWheel);
    EXPECT_FALSE(engine::VehicleSettings::Get().automaticGear) << "the control choice turns automatic gear off";
    // Manual is already in force through the control choice, so this checks that choosing it again
    // keeps the shift buttons for after the resume.
    EXPECT_TRUE(Press("change_gear_system:1"));
    EXPECT_TRUE(Press("OnResume"));
    EXPECT_TRUE(Active("GearUp"));
    StepSeconds(1);
    // GearUp selects reverse, direction -1, and gives way to GearDown, which returns to 1. One of
    // the two shows at a time, so a test has to press the visible one.
    EXPECT_TRUE(Press("GearUp"));
    EXPECT_EQ(Bus().direction(), -1);
    EXPECT_TRUE(Active("GearDown"));
    EXPECT_FALSE(Active("GearUp"));
    EXPECT_TRUE(Press("GearDown"));
    EXPECT_EQ(Bus().direction(), 1);
    EXPECT_TRUE(Active("GearUp"));
}

// They are developer tools: hidden until F3 shows them.
TEST_F(ParkingControllerTest, TimeScaleButtonsSetTheClock) {
    Play(0);
    // Press returns false while the button is hidden, and that result is the check here.
    EXPECT_FALSE(Press("ChangeTimeScale:0.5"));
    // A queued key takes effect in the next frame, so the step has to come before the button can
    // be pressed.
    engine::Input::Get().QueueKey(engine::Key::F3, true);
    Step();
    EXPECT_TRUE(Press("ChangeTimeScale:0.5"));
    EXPECT_FLOAT_EQ(engine::Time::Get().timeScale(), 0.5f);
    EXPECT_TRUE(Press("ChangeTimeScale:1"));
    EXPECT_FLOAT_EQ(engine::Time::Get().timeScale(), 1);
}

}  // namespace
