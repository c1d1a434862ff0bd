#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "frontend/BackButton.h"
#include "menu/MenuManager.h"
#include "parking/GamePlay_Manager.h"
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

TEST_F(BackButtonTest, EscapePausesALevelAndResumesIt) {
    ToMenu();
    MenuManager::ParkingMode = true;
    MenuManager::LevelNum = 0;
    engine::SceneManager::Get().LoadScene(shell::kParkingScene);
    RunUntilScene(shell::kParkingScene);
    auto& level = *parking::GamePlay_Manager::Instance;
    ASSERT_TRUE(Escape());
    EXPECT_TRUE(level.PausePanel->activeSelf());
    ASSERT_TRUE(Escape());
    EXPECT_FALSE(level.PausePanel->activeSelf());
    EXPECT_TRUE(level.GamePlayPanel->activeSelf());
}

}  // namespace
