/*
 * Sends the back action through frontend::BackButton in the running game and checks which panel
 * answers it and what happens to the time scale. The fixture brings the game to the menu scene,
 * and the tests then open panels by hand or load a level. Escape presses once and lets time run
 * before panel states are read. A level is chosen through MenuManager's static fields, which are
 * written before its scene is loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "frontend/BackButton.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"
#include "tests/support/GameFixture.h"

namespace {

using menu::MenuManager;

class BackButtonTest : public testing_support::GameFixture {
protected:
    void ToMenu() {
        RunUntilScene(shell::kMenuScene);
        Step(2);
    }
    // A failed ASSERT returns from this helper alone, so the calling test carries on after a
    // missing button.
    void ClickOn(const std::string& path) {
        ASSERT_TRUE(Press(path)) << path;
        Step();
    }
    // The result is whether the press was taken, read before the 0.3 seconds that let its effect
    // show.
    bool Escape() {
        const bool pressed = frontend::BackButton::Press();
        StepSeconds(0.3);
        return pressed;
    }
};

TEST_F(BackButtonTest, EscapeGoesBackInTheMenusAndClosesPopups) {
    ToMenu();
    auto& menu = *MenuManager::instance;
    menu.OnSettingBtnClick();
    Step();
    ASSERT_TRUE(Escape());
    EXPECT_TRUE(menu.MainPanel->activeSelf());
    EXPECT_FALSE(menu.SettingsPanel->activeSelf());
    menu.notEnoghCoinsPanel->SetActive(true);
    ASSERT_TRUE(Escape());
    EXPECT_FALSE(menu.notEnoghCoinsPanel->activeSelf()) << "the popup on top closes first";
    EXPECT_TRUE(menu.MainPanel->activeSelf());
    menu.OnGarageBtnClick();
    menu.buyConfirmPanel->SetActive(true);
    ASSERT_TRUE(Escape());
    EXPECT_FALSE(menu.buyConfirmPanel->activeSelf()) << "the purchase is not confirmed";
    EXPECT_TRUE(menu.StorePanel->activeSelf()) << "and the garage stays";
}

// As a gamepad's B or Start or a phone's back key would, in both level modes.
TEST_F(BackButtonTest, EscapePausesALevelAndResumesIt) {
    struct Case {
        const char* scene;
        const char* pausePanel;
        const char* playPanel;
    };
    for (const Case c : {Case{shell::kParkingScene, "PausePanel", "GamePlayPanel"},
                         Case{shell::kDrivingScene, "pausePanel", "GameplayPanel"}}) {
        SCOPED_TRACE(c.scene);
        ToMenu();
        // Wrapping one side in std::string compares the text; two bare char pointers would compare
        // addresses.
        const bool driving = std::string(c.scene) == shell::kDrivingScene;
        // Both flags are written in each round because statics keep the parking round's values
        // into the driving round.
        MenuManager::ParkingMode = !driving;
        MenuManager::DrivingMode = driving;
        MenuManager::LevelNum = 0;
        MenuManager::LevelNum2 = 0;
        engine::SceneManager::Get().LoadScene(c.scene);
        RunUntilScene(c.scene);
        // A driving level opens with an intro and a message, which are clicked away before its
        // play panel is expected.
        if (driving) {
            ClickOn("skipAnimation");
            ClickOn("signMessage/StartGame");
        }
        auto& pause = Find(c.pausePanel);
        auto& play = Find(c.playPanel);
        ASSERT_TRUE(play.activeSelf());
        ASSERT_TRUE(Escape());
        EXPECT_TRUE(pause.activeSelf());
        EXPECT_EQ(engine::Time::Get().timeScale(), 0);
        ASSERT_TRUE(Escape());
        EXPECT_FALSE(pause.activeSelf());
        EXPECT_TRUE(play.activeSelf());
        EXPECT_EQ(engine::Time::Get().timeScale(), 1);
        // Leaves the level, so the next round's ToMenu has the menu scene on its way.
        engine::SceneManager::Get().LoadScene(shell::kMenuScene);
    }
}

}  // namespace
