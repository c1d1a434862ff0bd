#include <gtest/gtest.h>

#include "engine/core/PrefsStore.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/MenuManager.h"
#include "shell/Splash.h"
#include "tests/support/GameFixture.h"

namespace {

class SplashTest : public testing_support::GameFixture {
protected:
    void TearDown() override { menu::MenuManager::ResetSession(); }
};

// An accept pressed in the splash's very first frame starts no second
// loading sequence: one menu is built and stays, and a first launch shows no
// app-open ad.
TEST_F(SplashTest, AnEarlyAcceptLoadsTheMenuOnceAndOffersNoAdOnAFirstLaunch) {
    ASSERT_TRUE(Press("PrivacyPanel/SubmitBtnClick"));
    RunUntilScene("MainMenu");
    auto* menu = menu::MenuManager::instance.get();
    ASSERT_NE(menu, nullptr);
    menu->OnSettingBtnClick();
    StepSeconds(10);
    EXPECT_EQ(menu::MenuManager::instance.get(), menu) << "the menu was not built again";
    EXPECT_TRUE(ActiveSelf("SettingsPanel"));
    EXPECT_EQ(engine::AdMediation::Get().showCount(engine::AdKind::AppOpen), 0);
    EXPECT_EQ(engine::PrefsStore::Get().GetInt("Once"), 1);
    EXPECT_EQ(engine::PrefsStore::Get().GetInt("scend"), 1);
}

// The bar moves all the way through the wait before the menu, never back,
// and is full when the menu takes over.
TEST_F(SplashTest, TheLoadingBarFillsAsTheMenuLoads) {
    auto* bar = Find("LoadingPanel/LodingImg").GetComponent<engine::Image>();
    float last = 0;
    int rises = 0;
    while (SceneName() != "MainMenu" && rises < 10000) {
        Step();
        if (SceneName() == "MainMenu") break;
        EXPECT_GE(bar->fillAmount(), last) << "never back";
        if (bar->fillAmount() > last) ++rises;
        last = bar->fillAmount();
    }
    EXPECT_GT(rises, 60) << "it fills bit by bit, not in one jump";
    EXPECT_GE(last, shell::Splash::kWaitShare);
}

}  // namespace
