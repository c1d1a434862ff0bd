/*
 * Loads the driving scene with a chosen level and bus, presses its buttons by their path in the
 * scene, and checks what the controller, the stored preferences and the engine's shared services
 * hold afterwards. Play(level) does the load, with -1 for free drive, and SkipIntro() takes a
 * level on to where the HUD can be used. Preferences that the scene starts from are written before
 * that load. Delayed effects are reached by stepping simulated time, so a changed delay in the
 * game can need a changed step here.
 */
#include "driving/Respawn.h"
#include "driving/RouteFlyover.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/FollowCamera.h"
#include "engine/vehicle/VehicleSettings.h"
#include "shell/UiTheme.h"
#include "tests/driving/DrivingFixture.h"

namespace {

using driving_testing::DrivingFixture;

class DrivingControllerTest : public DrivingFixture {
protected:
    // Matches on the event's name alone and ignores its status, so two events of different status
    // but the same name would count as two.
    int ProgressionCount(const std::string& name) {
        const auto& events = engine::ProgressionAnalytics::Get().progressionEvents();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    // The Text must sit on the object the path names, not on a child of it, since the component is
    // used without a null check. That is why a button's label is read through a path such as
    // "GearUp/Caption".
    std::string Text(const std::string& path) { return Find(path).GetComponent<engine::Text>()->text; }
};

TEST_F(DrivingControllerTest, ADrivingLevelStartsOnItsIntroWithTheBusAtTheStart) {
    prefs.SetInt("currentPlayer", 2);
    Play(0);
    EXPECT_TRUE(Controller().levels.at(0)->activeSelf());
    EXPECT_FALSE(Controller().levels.at(1)->activeSelf());
    // Compares addresses, so the active bus has to be the very object in slot 2 and not just a bus
    // of the same model.
    EXPECT_EQ(&Bus().gameObject(), Controller().players.at(2).get());
    EXPECT_LT(engine::Vector3::Distance(Bus().transform().position(), levels[0].start), 0.5f);
    // Levels are counted from 0 in code and from 1 for the player: index 0 reads "LEVEL 1",
    // reports "level_start_taxi_mode_1" and sets num to 1.
    EXPECT_EQ(Text("levelNumber"), "LEVEL <color=yellow>1</color>");
    EXPECT_TRUE(Controller().levelNumber->gameObject().parent()->activeSelf());
    EXPECT_EQ(ProgressionCount("level_start_taxi_mode_1"), 1);
    EXPECT_EQ(Controller().num, 1);
    EXPECT_TRUE(Active("skipAnimation"));
    EXPECT_TRUE(Active("IntroCamera"));
    EXPECT_FALSE(Controller().GameplayPanel->activeSelf());
    EXPECT_FALSE(Controller().follow_Camera->activeSelf());
    // Asks for the state in the hierarchy, so the box also counts as hidden when one of its
    // parents is what is switched off.
    EXPECT_FALSE(Controller().currency_box->activeInHierarchy());
}

// The opening has two gates: the skip button swaps the intro camera for the follow camera and
// brings up the message, and only the message's own button brings up the gameplay panel.
TEST_F(DrivingControllerTest, SkippingTheIntroHandsOverToTheMessageThenToPlay) {
    Play(0);
    Press("skipAnimation");
    EXPECT_FALSE(Controller().skip->activeSelf());
    EXPECT_TRUE(Controller().signMessage->activeSelf());
    EXPECT_FALSE(Controller().introCamera->activeSelf());
    EXPECT_TRUE(Controller().follow_Camera->activeSelf());
    Press("signMessage/StartGame");
    EXPECT_FALSE(Controller().signMessage->activeSelf());
    EXPECT_TRUE(Controller().GameplayPanel->activeSelf());
}

TEST_F(DrivingControllerTest, TheFlyOverEndsByItselfAsTheSkipButtonWould) {
    Play(0);
    // Half a second beyond the fly-over's own length, with nothing pressed, must lead to the same
    // cameras and message as the skip button does.
    StepSeconds(driving::RouteFlyover::kDefaultSeconds + 0.5);
    EXPECT_FALSE(Controller().introCamera->activeSelf());
    EXPECT_TRUE(Controller().signMessage->activeSelf());
    EXPECT_TRUE(Controller().follow_Camera->activeSelf());
}

// A load builds the level it plays (none in free drive) and the bus it
// drives, nothing else.
TEST_F(DrivingControllerTest, ALoadBuildsOnlyThePlayedLevelAndTheChosenBus) {
    struct Case {
        int level;
        // Indices expected to hold a built object; an empty list means that no level is built at
        // all.
        std::vector<int> built;
    };
    for (const Case& c : {Case{4, {4}}, Case{-1, {}}}) {
        prefs.SetInt("currentPlayer", 1);
        Play(c.level);
        EXPECT_EQ(testing_support::BuiltEntries(Controller().levels), c.built) << c.level;
        EXPECT_EQ(testing_support::BuiltEntries(Controller().players), std::vector<int>{1}) << c.level;
        EXPECT_EQ(CountWith<engine::Vehicle>(), 1) << c.level;
        EXPECT_EQ(CountWith<driving::Respawn>(), 1) << c.level;
        // The reward list keeps one entry per level even when a single level or none is built, so
        // it can still be indexed by level number.
        EXPECT_EQ(Controller().Levels_score.size(), levels.size()) << c.level;
    }
}

TEST_F(DrivingControllerTest, FreeDriveStartsAtOnceWithCoinsAndNoLevel) {
    prefs.SetInt("cash", 250);
    Play(-1);
    EXPECT_TRUE(engine::ProgressionAnalytics::Get().progressionEvents().empty());
    EXPECT_EQ(Controller().num, 0);
    EXPECT_TRUE(Controller().currency_box->activeInHierarchy());
    EXPECT_EQ(Text("currency_text"), "250");
    EXPECT_TRUE(Controller().GameplayPanel->activeSelf());
    EXPECT_TRUE(Controller().follow_Camera->activeSelf());
    EXPECT_TRUE(Controller().traffic_spwaner->activeSelf());
    EXPECT_FALSE(Controller().skip->activeSelf());
    // Free drive builds no level, yet each slot still holds an inactive object, so the list can be
    // walked without null checks.
    for (const auto& level : Controller().levels) EXPECT_FALSE(level->activeSelf());
    Controller().coin_addition();
    // One coin pickup is worth 100 here: 250 + 100 = 350. The stored balance and the label must
    // both have changed by the time the call returns, as no frame is stepped in between.
    EXPECT_EQ(prefs.GetInt("cash"), 350);
    EXPECT_EQ(Text("currency_text"), "350");
}

// A damaged store or a stale session plays the nearest level and bus.
TEST_F(DrivingControllerTest, IndicesOutsideTheScenePlayTheNearest) {
    struct Case {
        int level;
        int bus;
        int playedLevel;
    };
    // Level 57 is held to 19, the last of the twenty, and -3 to 0. A negative index therefore
    // plays the first level here and does not turn into free drive. For bus 99 and bus -1 the test
    // only asks that some bus is active.
    for (const Case c : {Case{57, 99, 19}, Case{-3, -1, 0}}) {
        prefs.SetInt("currentPlayer", c.bus);
        // Sets the session's statics and loads the scene directly, so the out-of-range level
        // reaches the scene as it stands.
        menu::MenuManager::DrivingMode = true;
        menu::MenuManager::LevelNum2 = c.level;
        engine::SceneManager::Get().LoadScene(shell::kDrivingScene);
        Step(2);
        // The corrected index is written back to the session, so later readers of LevelNum2 see
        // the level that is really being played.
        EXPECT_EQ(menu::MenuManager::LevelNum2, c.playedLevel);
        EXPECT_TRUE(Controller().levels.at(static_cast<std::size_t>(c.playedLevel))->activeSelf());
        EXPECT_EQ(Controller().num, c.playedLevel + 1);
        ASSERT_NE(engine::Vehicle::ActivePlayer(), nullptr);
    }
}

TEST_F(DrivingControllerTest, PlayStartSetsAudioSpeedReadoutAndAutomaticGear) {
    // A stored 1 means the sound is off, which is why the listener ends up at 0 below although the
    // volume preference is 0.7.
    prefs.SetInt("sound", 1);
    prefs.SetFloat("music", 0.4f);
    prefs.SetFloat("volume", 0.7f);
    prefs.SetInt("gear", 1);
    engine::VehicleSettings::Get().automaticGear = false;
    Play(0);
    SkipIntro();
    EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), 0);
    EXPECT_FLOAT_EQ(Controller().musicSlider->value(), 0.4f);
    // The music has to ignore the listener's volume, or the muted listener would silence it along
    // with the effects.
    EXPECT_TRUE(Controller().musicSource->ignoreListenerVolume);
    // Still manual at this point: the switch to automatic comes about two seconds into the scene,
    // so the setting is checked on both sides of the delay.
    EXPECT_FALSE(engine::VehicleSettings::Get().automaticGear);
    StepSeconds(2.1);
    EXPECT_TRUE(engine::VehicleSettings::Get().automaticGear);
    // No click with the sound off, but the engine start still plays.
    const int clicks = Plays("button_click");
    Press("changeCameraView");
    EXPECT_EQ(Plays("button_click"), clicks);
    Press("EngineOn");
    EXPECT_EQ(Plays("engine_start"), 1);
    EXPECT_TRUE(Bus().engineRunning());
}

// The HUD's camera button steps the follow camera through chase, top and cab.
TEST_F(DrivingControllerTest, CameraButtonCyclesTheViews) {
    using engine::CameraMode;
    Play(0);
    SkipIntro();
    const auto* follow = Controller().follow_Camera->GetComponent<engine::FollowCamera>();
    // An assertion, because the sequence below only makes sense when it starts from the chase
    // view.
    ASSERT_EQ(follow->mode, CameraMode::ThirdPerson);
    // Ending on the starting view proves that the cycle closes after three presses.
    for (const CameraMode next : {CameraMode::TopView, CameraMode::FirstPerson, CameraMode::ThirdPerson}) {
        EXPECT_TRUE(Press("changeCameraView"));
        EXPECT_EQ(follow->mode, next) << engine::CameraModeName(next);
    }
}

TEST_F(DrivingControllerTest, TheSpeedReadoutRoundsToWholeKilometresAnHour) {
    Play(0);
    SkipIntro();
    // The two values tell rounding from its neighbours: cutting off would show 12 for 12.6, and
    // rounding up would show 10 for 9.4.
    for (const auto& [speed, shown] : {std::pair{12.6f, "13"}, std::pair{9.4f, "9"}}) {
        // Dividing by 3.6 turns km/h into the metres per second that the physics uses, so 12.6
        // km/h is set as 3.5 m/s. The readout is then refreshed directly, before a physics step
        // can change the velocity.
        Bus().rigidbody().SetVelocity(Bus().transform().forward() * (speed / 3.6f));
        Controller().speed();
        EXPECT_EQ(Text("SpeedTxt"), shown);
    }
}

// The level plays at the player's sound level (the settings' slider) before
// and after a pause, and stays silent with the sound off or the slider at 0.
TEST_F(DrivingControllerTest, PauseFreezesAndTheSoundSettingHoldsAcrossIt) {
    struct Case {
        int sound;
        float volume;
        float heard;
    };
    // Sound 0 is on and 1 is off. The slider's 0.6 is heard only in the first case; the third has
    // the same slider but is muted by the switch.
    for (const Case c : {Case{0, 0.6f, 0.6f}, Case{0, 0, 0}, Case{1, 0.6f, 0}}) {
        SCOPED_TRACE("sound " + std::to_string(c.sound) + ", volume " + std::to_string(c.volume));
        prefs.SetInt("sound", c.sound);
        prefs.SetFloat("volume", c.volume);
        Play(0);
        SkipIntro();
        EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), c.heard);
        Press("OnPause");
        // Pausing takes effect a short delay after the press, so time is stepped before the frozen
        // state is checked.
        StepSeconds(0.2);
        EXPECT_TRUE(Controller().pausePanel->activeSelf());
        EXPECT_FALSE(Controller().GameplayPanel->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::Get().timeScale(), 0);
        EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), 0);
        EXPECT_FALSE(Bus().engineSoundIdle->enabled());
        EXPECT_FALSE(Controller().musicSource->enabled());
        Press("pausePanel/onResume");
        EXPECT_FLOAT_EQ(engine::Time::Get().timeScale(), 1);
        // Resuming must bring back the level heard before the pause, not full volume: a muted game
        // would otherwise become audible after its first pause.
        EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), c.heard);
        EXPECT_TRUE(Bus().engineSoundIdle->enabled());
        EXPECT_TRUE(Controller().GameplayPanel->activeSelf());
    }
}

// The pause panel's music slider sets the music while paused and after.
TEST_F(DrivingControllerTest, ThePauseMusicSliderSetsAndStoresTheMusic) {
    prefs.SetFloat("music", 1);
    Play(0);
    SkipIntro();
    Press("OnPause");
    StepSeconds(0.2);
    Controller().musicSlider->SetValue(0.25f);
    // Frames still run while the time scale is 0, so one step is enough for the slider's new value
    // to reach the store and the music source.
    Step();
    EXPECT_FLOAT_EQ(prefs.GetFloat("music"), 0.25f);
    EXPECT_FLOAT_EQ(Controller().musicSource->volume, 0.25f);
    Press("pausePanel/onResume");
    EXPECT_FLOAT_EQ(Controller().musicSource->volume, 0.25f);
}

// The second call comes at 1 s and the check at 2.05 s. The hiding is timed from the first call,
// so a repeat does not extend the display.
TEST_F(DrivingControllerTest, TwoNotificationsHideTwoSecondsAfterTheFirst) {
    Play(0);
    Controller().ShowNotification();
    StepSeconds(1);
    Controller().ShowNotification();
    StepSeconds(1.05);
    EXPECT_FALSE(Controller().Notification->GetBool("show"));
}

TEST_F(DrivingControllerTest, TheFixedRespawnFreezesTheBusHalfASecondAtItsSpot) {
    Play(3);
    SkipIntro();
    // Far from the respawn spot, so that the distance check below can only pass if the button
    // really moved the bus.
    Bus().rigidbody().MovePosition({200, 0, 200});
    Press("Respawn");
    EXPECT_TRUE(Bus().rigidbody().isKinematic());
    EXPECT_LT(engine::Vector3::Distance(Bus().transform().position(), Controller().TempPos), 0.01f);
    // Just over the half second for which the bus is held kinematic; after that, physics must
    // drive it again.
    StepSeconds(0.55);
    EXPECT_FALSE(Bus().rigidbody().isKinematic());
}

// The bus's own respawn: with a single spot it always lands there.
TEST_F(DrivingControllerTest, TheCheckpointRespawnButtonRunsTheBussRespawn) {
    Play(3);
    SkipIntro();
    auto& second = InLevel("Point1");
    Bus().gameObject().GetComponent<driving::Respawn>()->checkpoints = {&second};
    Bus().rigidbody().MovePosition({200, 0, 200});
    Press("respawn_player");
    EXPECT_LT(engine::Vector3::Distance(Bus().transform().position(), second.transform().position()), 0.01f);
}

// The scheme and gearbox choices are on the pause panel, each row marking
// what the bus runs with; the HUD's shift button shows only in manual gear,
// named after the gear the bus is in.
TEST_F(DrivingControllerTest, ControlAndGearButtonsApplyTheSchemesAndMarkTheChoice) {
    Play(0);
    SkipIntro();
    const auto pause = [this] {
        Press("OnPause");
        // Twice the pause delay, so the panel is up before its buttons are pressed.
        StepSeconds(driving::Gameplay::kPauseDelaySeconds * 2);
    };
    const auto resume = [this] {
        Press("onResume");
        Step(2);
    };
    const auto marked = [this](const std::string& path) {
        return Find(path).GetComponent<engine::Image>()->sprite == shell::UiTheme::Sprite::kSelected;
    };
    // Checks both directions: the chosen button carries the selected sprite and the others in its
    // row do not. The comparison is by text, because chosen is a std::string.
    const auto expectOnlyMarked = [&](const std::string& chosen, std::initializer_list<const char*> row) {
        for (const char* path : row) EXPECT_EQ(marked(path), path == chosen) << path << " with " << chosen << " chosen";
    };
    // The scene's own switch to automatic gear a moment after the start.
    StepSeconds(driving::Gameplay::kGearDelaySeconds + 0.1);
    EXPECT_FALSE(Active("GearUp"));
    EXPECT_FALSE(Active("GearDown"));
    pause();
    expectOnlyMarked("change_gear_system:2", {"change_gear_system:1", "change_gear_system:2"});
    // The steering wheel comes last on purpose: the stored "Control" value checked after the loop
    // is the 2 of "Control:2".
    for (const auto& [path, scheme] : {std::pair{"Control:3", engine::MobileControlType::TouchScreen},
                                       std::pair{"Control:1", engine::MobileControlType::Tilt},
                                       std::pair{"Control:2", engine::MobileControlType::SteeringWheel}}) {
        Press(path);
        Step();
        EXPECT_EQ(engine::VehicleSettings::Get().mobileControlType, scheme) << path;
        expectOnlyMarked(path, {"Control:1", "Control:2", "Control:3"});
    }
    EXPECT_EQ(prefs.GetInt("Control"), 2);
    Press("change_gear_system:1");
    Step();
    EXPECT_FALSE(engine::VehicleSettings::Get().automaticGear);
    expectOnlyMarked("change_gear_system:1", {"change_gear_system:1", "change_gear_system:2"});
    resume();
    // An assertion, since the presses that follow need this button to be on screen.
    ASSERT_TRUE(Active("GearUp"));
    EXPECT_EQ(Text("GearUp/Caption"), "Drive");
    // At a standstill the shift button puts the bus in reverse and shows the other button.
    Press("GearUp");
    EXPECT_EQ(Bus().direction(), -1);
    EXPECT_TRUE(Active("GearDown"));
    EXPECT_FALSE(Active("GearUp"));
    EXPECT_EQ(Text("GearDown/Caption"), "Reverse");
    Press("GearDown");
    EXPECT_EQ(Bus().direction(), 1);
    EXPECT_TRUE(Active("GearUp"));
    pause();
    Press("change_gear_system:2");
    EXPECT_TRUE(engine::VehicleSettings::Get().automaticGear);
    resume();
    EXPECT_FALSE(Active("GearUp"));
    EXPECT_FALSE(Active("GearDown"));
}

}  // namespace

namespace {

TEST_F(DrivingControllerTest, TheArrowOverTheBusPointsAtTheActiveRoutePoint) {
    Play(3);
    SkipIntro();
    // Gives the arrow a frame to turn towards its target before its direction is read.
    Step();
    auto& arrow = *Bus().gameObject().Find("RouteArrow");
    const engine::Vector3 toward = InLevel("Point0").transform().position() - arrow.transform().position();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them; 0.99
    // allows about 8 degrees.
    EXPECT_GT(engine::Vector3::Dot(arrow.transform().forward(), toward.Normalized()), 0.99f);
}

}  // namespace
