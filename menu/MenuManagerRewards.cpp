#include <string>

#include "engine/core/PrefsStore.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"

// What a rewarded ad watched in the menu pays. The ad service tries the rows
// in the order registered here; the first whose flag is set pays. The free
// coins stay flagged until claimed, so while they wait every later reward in
// the menu opens the coins popup again.
namespace menu {
namespace {

engine::PrefsStore& Prefs() { return engine::PrefsStore::Get(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsUp(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

void MenuManager::RegisterAdHooks() {
    auto& ads = *services::AdsManager::Instance;
    ads.MenuCreated();
    services::SceneAdHooks hooks;
    hooks.rewardRows = {
        {[this] { return freeCoins; }, [this] { OnFreeCoinsReward(); }},
        {[this] { return freeCarAd; }, [this] { OnFreeCarReward(); }},
        {[this] { return freeLevel; }, [this] { OnFreeLevelReward(); }},
        {[this] { return freeLevelDriving; }, [this] { OnFreeDrivingLevelReward(); }},
    };
    hooks.mrecPanelUp = [this] { return IsUp(QuitPanel) || IsUp(SettingsPanel); };
    ads.RegisterScene(*this, std::move(hooks));
}

// The coins are paid by the popup's claim button (ClaimCoins).
void MenuManager::OnFreeCoinsReward() {
    freeCarAd = false;
    SetActive(rewardedCoinsPanel, true);
}

// Only a bus of the table is unlocked and selected: the gameplay scenes index
// their bus lists with the stored selection.
void MenuManager::OnFreeCarReward() {
    freeCarAd = false;
    if (!CurrentCar()) return;
    SetActive(buyBtn, false);
    Prefs().SetInt("Car " + std::to_string(currentItemIndex), 1);
    SetActive(startBtn, true);
    Prefs().SetInt("currentPlayer", currentItemIndex);
    SetActive(watchVideoBtn, false);
    UpdateUI();
}

void MenuManager::OnFreeLevelReward() {
    freeLevel = false;
    Prefs().SetInt("levels", Prefs().GetInt("levels") + 1);
    LevelUiUpdate();
    free_levels_rewarded_object_off();
}

void MenuManager::OnFreeDrivingLevelReward() {
    freeLevelDriving = false;
    Prefs().SetInt("levels2", Prefs().GetInt("levels2") + 1);
    LevelDrivingUiUpdate();
    driving_levels_rewarded_object_off();
}

}  // namespace menu
