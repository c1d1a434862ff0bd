/*
 * Brings the splash, menu, parking, driving and puzzle scenes into many of their states and audits
 * the layout and the taps of each one. Helpers load a scene and return its controller, and Walk
 * then runs a list of states in order, checking after each. The states build on one another, so an
 * entry often begins by undoing the one before it. Other tests try the font measuring and the
 * audit itself on known good and bad layouts, so that an empty list of problems means something.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "driving/DrivingFailRule.h"
#include "driving/Gameplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/AdOverlay.h"
#include "frontend/FontMetrics.h"
#include "frontend/FrameRenderer.h"
#include "frontend/LayoutAudit.h"
#include "frontend/TapAudit.h"
#include "menu/MenuManager.h"
#include "parking/GamePlay_Manager.h"
#include "puzzle/GameManager.h"
#include "puzzle/GameOverManager.h"
#include "puzzle/LevelCompleteManager.h"
#include "shell/BuildList.h"
#include "shell/ControlScheme.h"
#include "tests/support/GameFixture.h"

namespace {

using menu::MenuManager;
using parking::GamePlay_Manager;
using ::testing::IsEmpty;

// Walks the screens of every scene in their states and looks at each as a
// player would (see LayoutAudit for what counts as wrong).
class LayoutCheckTest : public testing_support::GameFixture {
protected:
    // Stands for free drive in PlayDriving and cannot clash with a level, as those count from 0.
    static constexpr int kFreeDrive = -1;
    frontend::FontMetrics fonts;

    // The canvas size and the ad zones are read at each call, so the audit fits the scene and the
    // ads showing now. Both checks are EXPECTs, so one bad state is reported under its name and
    // the walk goes on to the next.
    void ExpectClean(const std::string& state) {
        const engine::Vector2 canvas = frontend::FrameRenderer::CanvasSize();
        frontend::LayoutAudit audit(fonts, canvas, frontend::AdOverlay::ShownZones(canvas));
        EXPECT_THAT(audit.Check(engine::SceneManager::Get().loadedScenes()), IsEmpty()) << state;
        // Every button in sight takes its own taps, in the window's size.
        frontend::TapAudit taps(game.pointer(), canvas);
        EXPECT_THAT(taps.Check(engine::SceneManager::Get().loadedScenes()), IsEmpty()) << state;
    }
    // The HUD of a gameplay controller in each control scheme and gear.
    template <class Controller>
    void InEverySchemeAndGear(Controller& controller) {
        using shell::ControlScheme;
        // Three controls by two gears make six HUDs. The loops end on touch buttons with the
        // automatic gear, and that is the HUD later states of the same test start from.
        for (const int control : {ControlScheme::kTilt, ControlScheme::kSteeringWheel, ControlScheme::kTouchButtons}) {
            for (const int gear : {ControlScheme::kManualGear, ControlScheme::kAutomaticGear}) {
                controller.Control(control);
                controller.change_gear_system(gear);
                // Gives the HUD two frames to take up the new scheme before it is audited.
                Step(2);
                ExpectClean("control " + std::to_string(control) + ", gear " + std::to_string(gear));
            }
        }
    }
    struct State {
        // The constructor lets an entry be written with two or three values. Without the third,
        // shown stays empty and Walk skips the check that the named object is active.
        State(std::string name, std::function<void()> show, std::string shown = {})
            : name(std::move(name)), show(std::move(show)), shown(std::move(shown)) {}
        std::string name;
        std::function<void()> show;
        std::string shown;  // the object on screen in this state, when named
    };
    // Each state is shown, checked and put away in turn.
    void Walk(const std::vector<State>& states) {
        // Nothing is reset between entries, so moving or removing one changes what the following
        // ones start from.
        for (const auto& state : states) {
            state.show();
            // Thirty frames let the state settle before it is judged.
            Step(30);
            if (!state.shown.empty()) {
                EXPECT_TRUE(Active(state.shown)) << state.name;
            }
            ExpectClean(state.name);
        }
    }
    void ToMenu() {
        RunUntilScene(shell::kMenuScene);
        Step(30);
    }
    GamePlay_Manager& PlayParking(int level) {
        ToMenu();
        // The mode and level are written before the scene is loaded, and Instance is read last,
        // once the scene has been reached and has run for 30 frames.
        MenuManager::ParkingMode = true;
        MenuManager::LevelNum = level;
        engine::SceneManager::Get().LoadScene(shell::kParkingScene);
        RunUntilScene(shell::kParkingScene);
        Step(30);
        return *GamePlay_Manager::Instance;
    }
    // A driving level, or free drive with kFreeDrive.
    driving::Gameplay& PlayDriving(int level) {
        ToMenu();
        // For free drive the mode flag is false and the level becomes 0, so the -1 never reaches
        // LevelNum2.
        MenuManager::DrivingMode = level != kFreeDrive;
        MenuManager::LevelNum2 = level == kFreeDrive ? 0 : level;
        engine::SceneManager::Get().LoadScene(shell::kDrivingScene);
        RunUntilScene(shell::kDrivingScene);
        Step(30);
        return *driving::Gameplay::instance;
    }
    void OpenPuzzle() {
        engine::SceneManager::Get().LoadScene(shell::kPuzzleScene);
        RunUntilScene(shell::kPuzzleScene);
        Step(30);
    }
    // One popup at a time over the main panel.
    void Popup(const engine::Ref<engine::GameObject>& popup) {
        auto& menu = *MenuManager::instance;
        // Whatever panel the last state left open goes first. The loop then switches the chosen
        // popup on and the other six off, so popup states may come in any order.
        menu.HidePanels();
        menu.MainPanel->SetActive(true);
        for (const auto& other :
             {menu.notEnoghCoinsPanel, menu.freeCoinsPanel, menu.rewardedCoinsPanel, menu.rewardedLevelsPanel,
              menu.rewardedLevelsPanel2, menu.ParkingCompltPopup, menu.buyConfirmPanel})
            other->SetActive(other == popup);
    }
    // The splash moves on to loading at once; the notice is shown as a player would meet it.
    void ShowPrivacy() {
        Find("Canvas/LoadingPanel").SetActive(false);
        Find("Canvas/PrivacyPanel").SetActive(true);
    }
    void PressF3() {
        // The press gets a frame of its own before the release is queued. The release is handled
        // by a later step, so callers must step before pressing again, as Walk does.
        engine::Input::Get().QueueKey(engine::Key::F3, true);
        Step();
        engine::Input::Get().QueueKey(engine::Key::F3, false);
    }
};

TEST_F(LayoutCheckTest, MeasuresWithTheGameFont) {
    // The measurements below mean nothing without a font, so the test stops here if there is none.
    ASSERT_TRUE(fonts.available());
    EXPECT_TRUE(fonts.Fits("PLAY", {200, 60}, 26));
    // The same word at the same size as above, in a box 40 wide instead of 200. A single word has
    // no space to wrap at.
    EXPECT_FALSE(fonts.Fits("PLAY", {40, 60}, 26)) << "a word wider than its box";
    EXPECT_TRUE(fonts.Fits("Watch a video to open the next level", {300, 100}, 26)) << "wraps onto lines";
    EXPECT_FALSE(fonts.Fits("Watch a video to open the next level", {300, 40}, 26)) << "too many lines";
    EXPECT_FALSE(fonts.Fits("<size=60>7</size>", {200, 40}, 20)) << "a size tag makes the line taller";
}

TEST_F(LayoutCheckTest, FindsTheFaultsItLooksFor) {
    RunUntilScene(shell::kSplashScene, 1);
    ShowPrivacy();
    auto& accept = Find("PrivacyPanel/SubmitBtnClick");
    auto& link = Find("PrivacyPanel/PolicyLinkOpen");
    // Sets position and size together, so each layout below is complete and does not depend on the
    // previous size.
    const auto moveTo = [](engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
    };
    // The ad zone is made up, spanning x 640 to 1280 and y 656 to 720, so the ad fault can be
    // provoked without an ad on screen.
    frontend::LayoutAudit audit(fonts, engine::Canvas::kLandscapeSize, {engine::Rect{640, 656, 640, 64}});
    const auto* acceptRect = accept.GetComponent<engine::RectTransform>();
    // Kept so that the button can be put back before the layout that must be free of problems.
    const engine::Vector2 acceptAt = acceptRect->anchoredPosition;
    const engine::Vector2 acceptSize = acceptRect->sizeDelta;
    moveTo(accept, {0, 0}, {300, 90});
    // Both are 300 wide with positions 100 apart, so they share a good part of their width.
    moveTo(link, {100, 0}, {300, 90});
    // Audits again on each call, so it sees the latest move.
    const auto problems = [&] { return audit.Check(engine::SceneManager::Get().loadedScenes()); };
    EXPECT_THAT(problems(), testing::Contains(testing::HasSubstr("overlaps")));
    // One position gives two faults at once: over the canvas edge and inside the ad zone.
    moveTo(link, {600, 300}, {300, 90});
    EXPECT_THAT(problems(), testing::Contains(testing::HasSubstr("leaves the canvas")));
    EXPECT_THAT(problems(), testing::Contains(testing::HasSubstr("under a showing ad")));
    // The height drops from 90 to 40 while the width stays, so the height alone makes it too
    // small.
    moveTo(link, {0, -200}, {300, 40});
    EXPECT_THAT(problems(), testing::Contains(testing::HasSubstr("smaller than a finger")));
    // The control case: with the button back in place and the link at full height, the audit must
    // find nothing. Otherwise the faults found above might not come from the moves.
    moveTo(accept, acceptAt, acceptSize);
    moveTo(link, {0, -200}, {300, 90});
    EXPECT_THAT(problems(), IsEmpty());
    const auto* notice = Find("PrivacyPanel/Notice").GetComponent<engine::RectTransform>();
    // Places the link half the notice's height below the notice's position, on its lower edge, so
    // it covers a part of the notice and not the whole.
    moveTo(link, notice->anchoredPosition - engine::Vector2{0, notice->sizeDelta.y / 2}, {300, 64});
    EXPECT_THAT(problems(), testing::Contains(testing::HasSubstr("Notice lies partly under")));
    moveTo(link, {0, -200}, {300, 90});
    // Caption and icon are children of the button, so switching them off leaves it bare while it
    // stays active itself.
    for (auto* child : link.children()) child->SetActive(false);
    EXPECT_THAT(problems(), testing::Contains(testing::HasSubstr("neither caption nor icon")));
}

TEST_F(LayoutCheckTest, SplashScreens) {
    RunUntilScene(shell::kSplashScene, 1);
    Step(30);
    ExpectClean("splash loading");
    ShowPrivacy();
    ExpectClean("privacy notice");
}

TEST_F(LayoutCheckTest, MenuPanels) {
    ToMenu();
    auto& menu = *MenuManager::instance;
    // Follows a player's way through the menu. BackBtnFun at the start of an entry leaves the
    // panel of the one before.
    Walk({
        {"main panel", [] {}},
        {"settings", [&] { menu.OnSettingBtnClick(); }},
        {"shop",
         [&] {
             menu.BackBtnFun();
             menu.OnShopBtnClick();
         }},
        {"garage, owned bus",
         [&] {
             menu.BackBtnFun();
             menu.OnPlayBtnClick();
             menu.OpenGarage();
         }},
        {"garage, bus for sale", [&] { menu.ChangeNext(); }},
        {"modes", [&] { menu.OnStorePlayBtnClick(); }},
        {"parking levels", [&] { menu.SelectParkingMode(); }},
        {"driving levels",
         [&] {
             menu.BackBtnFun();
             menu.SelectDrivingMode();
         }},
        {"quit with the MREC",
         [&] {
             // Going back asks to quit when the main panel is the one open, so that panel is
             // restored first.
             menu.HidePanels();
             menu.MainPanel->SetActive(true);
             menu.BackBtnFun();
         }},
        {"loading",
         [&] {
             menu.BackBtnFun();
             menu.HidePanels();
             // Shown directly, so the panel can be audited without a level starting to load.
             menu.LoadingPanel->SetActive(true);
         }},
    });
}

TEST_F(LayoutCheckTest, MenuPopups) {
    ToMenu();
    auto& menu = *MenuManager::instance;
    Walk({
        {"not enough coins", [&] { Popup(menu.notEnoghCoinsPanel); }},
        {"free coins offer", [&] { Popup(menu.freeCoinsPanel); }},
        {"free coins earned", [&] { Popup(menu.rewardedCoinsPanel); }},
        {"parking level offer", [&] { Popup(menu.rewardedLevelsPanel); }},
        {"driving level offer", [&] { Popup(menu.rewardedLevelsPanel2); }},
        {"all parking levels complete", [&] { Popup(menu.ParkingCompltPopup); }},
        {"buying a bus", [&] { Popup(menu.buyConfirmPanel); }},
    });
}

TEST_F(LayoutCheckTest, ParkingHudInEverySchemeAndGear) {
    auto& m = PlayParking(0);
    // Runs before the walk, whose last state leaves the level paused.
    InEverySchemeAndGear(m);
    Walk({
        {"rear mirror", [&] { m.ReverseON(); }},
        {"gear tutorial",
         [&] {
             // Takes the mirror away again and swaps one tutorial for the other, so the gear
             // tutorial is seen without them.
             m.ReverseOFF();
             m.RaceToturial->SetActive(false);
             m.GearToturial->SetActive(true);
         }},
        {"developer overlay", [&] { PressF3(); }},
        {"pause",
         [&] {
             // A second F3 takes the developer overlay off, so the pause panel is audited without
             // it.
             PressF3();
             m.OnPause();
         }},
    });
}

TEST_F(LayoutCheckTest, ParkingLevelComplete) {
    auto& m = PlayParking(0);
    Walk({
        {"complete with the MREC", [&] { m.OnComplete(); }},
        {"loading the next level", [&] { m.OnNext(); }},
    });
}

TEST_F(LayoutCheckTest, ParkingLevelFailed) {
    auto& m = PlayParking(0);
    Walk({{"failed with the MREC", [&] { m.OnFail(); }}});
}

TEST_F(LayoutCheckTest, DrivingIntroAndHudInEverySchemeAndGear) {
    auto& g = PlayDriving(0);
    // Has to come before the walk, as its first entry skips the fly-over.
    ExpectClean("intro fly-over");
    Walk({
        {"start message", [&] { g.skipAnimation(); }, "signMessage"},
        // As the bus meets the first stop.
        {"route hint",
         [&] {
             g.StartGame();
             // Switched on by hand, which saves driving the bus to a stop.
             Find("RouteHint").SetActive(true);
         },
         "RouteHint"},
    });
    // The hint would otherwise lie over the HUD in all six audits that follow.
    Find("RouteHint").SetActive(false);
    InEverySchemeAndGear(g);
    Walk({
        {"notification", [&] { g.ShowNotification(); }, "GameplayPanel"},
        {"developer overlay", [&] { PressF3(); }},
        {"pause",
         [&] {
             PressF3();
             g.OnPause();
         },
         "pausePanel"},
    });
}

TEST_F(LayoutCheckTest, DrivingLevelComplete) {
    auto& g = PlayDriving(0);
    Walk({
        {"complete with the MREC",
         [&] {
             g.StartGame();
             g.OnComplete();
             // The complete panel comes after a delay, so that time has to pass before Walk looks
             // for it.
             StepSeconds(driving::Gameplay::kCompleteDelaySeconds);
         },
         "completePanel"},
        {"loading the next level", [&] { g.onNext(); }},
    });
}

TEST_F(LayoutCheckTest, DrivingLevelFailed) {
    auto& g = PlayDriving(0);
    g.StartGame();
    // A long reason tests whether the caption still fits its box.
    Walk({{"failed with the MREC and the longest reason", [&] { g.FailWith(driving::DrivingFailRule::kCrashReason); },
           "failPanel"}});
}

TEST_F(LayoutCheckTest, FreeDriveHud) {
    auto& g = PlayDriving(kFreeDrive);
    // Skipping the intro leads straight to the play panel here; in a level it brings up the start
    // message first.
    Walk({
        {"free drive", [&] { g.skipAnimation(); }, "GameplayPanel"},
        {"pause", [&] { g.OnPause(); }, "pausePanel"},
    });
}

TEST_F(LayoutCheckTest, PuzzlePanels) {
    ToMenu();
    OpenPuzzle();
    ExpectClean("start");
    Walk({
        {"developer overlay", [&] { PressF3(); }},
        // A lot is cleared from the start dialogue's state, as the last car leaves.
        {"lot cleared",
         [&] {
             PressF3();
             puzzle::LevelCompleteManager::Instence->LevelComplete(0);
         },
         "LevelCompleteDialogue"},
        {"lot cleared, the video watched",
         [&] {
             // Fires the reward event itself, so no video has to play. The video button is then
             // hidden by hand.
             puzzle::GameManager::instance->videoRewardFuncEvent.Invoke();
             Find("WatchVideo").SetActive(false);
         },
         "DoubleReward:150"},
        // A fresh lot, as the next lot or a retry loads the scene again.
        {"playing",
         [&] {
             // Loads the scene again because the cleared lot's dialogue and reward state must not
             // carry over into play.
             OpenPuzzle();
             puzzle::GameManager::instance->GameStart();
         },
         "GamePlayDialogue"},
        {"game over",
         [&] {
             puzzle::GameOverManager::Instance->GameOver(0);
             // The dialogue appears after this delay, not at the call.
             StepSeconds(puzzle::GameOverManager::kDelaySeconds);
         },
         "GameOverDialogue"},
    });
}

}  // namespace
