#include <string>

#include "menu/Customization.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "services/Shortcuts.h"
#include "shell/Progress.h"

// What a rewarded ad watched in the menu pays. The ad service tries the rows
// in the order registered here; the first whose flag is set pays. The free
// coins stay flagged until claimed, so while they wait every later reward in
// the menu opens the coins popup again.
namespace menu {
namespace {

using services::Prefs;
using services::Show;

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
        {[this] { return decal; }, [this] { OnDecalReward(); }},
        {[this] { return wrap; }, [this] { OnWrapReward(); }},
    };
    hooks.mrecPanelUp = [this] { return IsUp(QuitPanel) || IsUp(SettingsPanel); };
    ads.RegisterScene(*this, std::move(hooks));
}

// The coins are paid by the popup's claim button (ClaimCoins).
void MenuManager::OnFreeCoinsReward() {
    freeCarAd = false;
    Show(rewardedCoinsPanel, true);
}

// Only a bus of the table is unlocked and selected: the gameplay scenes index
// their bus lists with the stored selection.
void MenuManager::OnFreeCarReward() {
    freeCarAd = false;
    if (!CurrentCar()) return;
    Show(buyBtn, false);
    Prefs().SetInt("Car " + std::to_string(currentItemIndex), 1);
    Show(startBtn, true);
    Prefs().SetInt("currentPlayer", currentItemIndex);
    Show(watchVideoBtn, false);
    UpdateUI();
    if (auto* customization = Customization::instace.get()) customization->check_car_state();
}

void MenuManager::OnFreeLevelReward() {
    freeLevel = false;
    shell::Progress::UnlockNext(shell::Progress::kParking, static_cast<int>(levels.size()) - 1);
    LevelUiUpdate();
    free_levels_rewarded_object_off();
}

void MenuManager::OnFreeDrivingLevelReward() {
    freeLevelDriving = false;
    shell::Progress::UnlockNext(shell::Progress::kDriving, static_cast<int>(drivingLevels.size()) - 1);
    LevelDrivingUiUpdate();
    driving_levels_rewarded_object_off();
}

void MenuManager::OnDecalReward() {
    decal = false;
    if (auto* customization = Customization::instace.get()) customization->ad_reward_decal();
}

void MenuManager::OnWrapReward() {
    wrap = false;
    if (auto* customization = Customization::instace.get()) customization->ad_reward_wrap();
}

}  // namespace menu
