/*
 * Checks what the main menu does as it starts and how it hands over to a gameplay scene.
 * Preferences and the static members of MenuManager outlive a scene, so tests plant values there,
 * reload the menu and read the new state. The loading tests run the load routine directly and
 * watch its progress, its timing and the scene that takes over. The last test needs no scene,
 * since the scene is chosen from static flags alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/PrefsStore.h"
#include "engine/sdk/AdMediation.h"
#include "engine/vehicle/VehicleSettings.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "tests/support/GameFixture.h"

namespace {

using menu::MenuManager;

class MenuStartTest : public testing_support::GameFixture {
protected:
    engine::PrefsStore& prefs = engine::PrefsStore::Get();

    void SetUp() override { RunUntilScene("MainMenu"); }
    // The reload creates a new menu, so tests read MenuManager::instance again after this call
    // instead of keeping a pointer across it.
    void ReloadMenu() {
        engine::SceneManager::Get().LoadScene("MainMenu");
        Step(2);
    }
    // Starts only the routine and not the button's path to it, so a test that needs LoadingPanel
    // shown has to show it itself.
    void StartLoad() { MenuManager::instance->StartRoutine(MenuManager::instance->LoadYourAsyncScene()); }
};

// Stored values must win over first-start defaults and also reach the objects that use them: the
// listener, the music source, the slider, the control selector and the gear setting, where 2 gives
// automatic.
TEST_F(MenuStartTest, SecondStartKeepsThePlayersSettings) {
    prefs.SetFloat("volume", 0.3f);
    prefs.SetFloat("music", 0.6f);
    prefs.SetInt("Control", 3);
    prefs.SetInt("gear", 2);
    ReloadMenu();
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.3f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Get().volume(), 0.3f);
    EXPECT_FLOAT_EQ(MenuManager::instance->musicSourc->volume, 0.6f);
    EXPECT_FLOAT_EQ(MenuManager::instance->vol->value(), 0.3f);
    EXPECT_EQ(prefs.GetInt("Control"), 3);
    EXPECT_EQ(MenuManager::instance->selectors.ButtonImage->sprite, "selected");
    EXPECT_TRUE(engine::VehicleSettings::Get().automaticGear);
}

TEST_F(MenuStartTest, IsNextOpensTheParkingGridOnce) {
    MenuManager::IsNext = true;
    ReloadMenu();
    EXPECT_TRUE(ActiveSelf("LevelPanel"));
    EXPECT_FALSE(ActiveSelf("MainPanel"));
    // The start consumes the flag, which is why the second reload opens the main panel again.
    EXPECT_FALSE(MenuManager::IsNext);
    ReloadMenu();
    EXPECT_TRUE(ActiveSelf("MainPanel"));
}

TEST_F(MenuStartTest, AllLevelsPopupShowsOnceAndStoredBusBecomesCurrent) {
    prefs.SetInt("parking", 1);
    prefs.SetInt("currentPlayer", 4);
    ReloadMenu();
    EXPECT_TRUE(ActiveSelf("ParkingCompltPopup"));
    // Showing the popup sets the key back to 0, so the next start finds nothing to announce.
    EXPECT_EQ(prefs.GetInt("parking"), 0);
    EXPECT_EQ(MenuManager::currentItemIndex, 4);
    ReloadMenu();
    EXPECT_FALSE(ActiveSelf("ParkingCompltPopup"));
}

TEST_F(MenuStartTest, GameplaySceneNeverTakesOverBefore4Seconds) {
    // No interstitial to offer, so no ad stops the clock on the way.
    auto& sdk = engine::AdMediation::Get();
    sdk.SetFill(engine::AdKind::Interstitial, false);
    StepSeconds(1);
    services::AdsManager::Instance->ShowInterstitialLoading();
    sdk.FinishShowing();
    Step();
    MenuManager::ParkingMode = true;
    StartLoad();
    // 3.95 s is just short of the 4 s minimum; the 0.1 s stepped later brings the total to 4.05 s.
    StepSeconds(3.95);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_FLOAT_EQ(MenuManager::instance->asyncLoad->progress(), 0.9f) << "loaded, held back";
    EXPECT_FALSE(engine::AdMediation::Get().bannerShowing()) << "the banner goes 1 s in";
    StepSeconds(0.1);
    EXPECT_EQ(SceneName(), "GamePlay");
}

TEST_F(MenuStartTest, LoadingBarMovesTowardTheLoadsProgress) {
    MenuManager::ParkingJam = true;
    MenuManager::instance->LoadingPanel->SetActive(true);
    StartLoad();
    StepSeconds(1);
    const float fill = MenuManager::instance->LoadingImg->fillAmount();
    // The bar must have moved after a second but still be short of 0.9, so a fill that jumps
    // straight to the load's progress fails.
    EXPECT_GT(fill, 0.1f);
    EXPECT_LT(fill, 0.9f);
}

// Parking wins over driving and driving over jam, so all three together give GamePlay and driving
// with jam gives GamePlay2. With no flag set the choice is GamePlay2 as well.
TEST(MenuSceneChoiceTest, ModeFlagsPickTheScene) {
    struct Case {
        bool parking, driving, jam;
        const char* scene;
    };
    const Case cases[] = {
        {true, false, false, "GamePlay"}, {false, true, false, "GamePlay2"},  {false, false, true, "ParkingJam"},
        {false, true, true, "GamePlay2"}, {false, false, false, "GamePlay2"}, {true, true, true, "GamePlay"},
    };
    for (const auto& c : cases) {
        MenuManager::ParkingMode = c.parking;
        MenuManager::DrivingMode = c.driving;
        MenuManager::ParkingJam = c.jam;
        EXPECT_STREQ(MenuManager::ChosenSceneName(), c.scene) << c.parking << c.driving << c.jam;
    }
    // The flags are static and would otherwise carry over into whatever test runs next in this
    // process.
    MenuManager::ResetSession();
}

}  // namespace
