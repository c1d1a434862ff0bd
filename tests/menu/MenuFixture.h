#pragma once

#include <string>

#include "engine/core/PrefsStore.h"
#include "engine/sdk/AdMediation.h"
#include "menu/MenuManager.h"
#include "tests/support/GameFixture.h"

namespace menu_testing {

// The game run to its main menu, with helpers to reach the menu's objects.
class MenuFixture : public testing_support::GameFixture {
protected:
    engine::PrefsStore& prefs = engine::PrefsStore::Get();

    void SetUp() override { RunUntilScene("MainMenu"); }
    void TearDown() override { menu::MenuManager::ResetSession(); }

    menu::MenuManager& Menu() { return *menu::MenuManager::instance; }
    void ReloadMenu() {
        engine::SceneManager::Get().LoadScene("MainMenu");
        Step(2);
    }
    // Ads that would take the app away stay unfilled, so every frame runs.
    void NoFullScreenAds() {
        auto& sdk = engine::AdMediation::Get();
        sdk.SetFill(engine::AdKind::Interstitial, false);
        sdk.SetFill(engine::AdKind::Rewarded, false);
        sdk.SetFill(engine::AdKind::AppOpen, false);
    }
};

}  // namespace menu_testing
