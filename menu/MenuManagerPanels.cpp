/*
 * Moves the player between the menu's panels and handles the small buttons on them. Most handlers
 * play the click, take all panels down and put one up, so a new panel has to be shown after
 * HidePanels. BackBtnFun decides where back leads from the panels that are active at that moment.
 * Asking for free coins and claiming them are separate steps joined by the freeCoins flag.
 */
#include "engine/core/Application.h"
#include "menu/Customization.h"
#include "menu/MenuManager.h"
#include "services/DeploySettings.h"
#include "services/Shortcuts.h"
#include "shell/Coins.h"

namespace menu {
namespace {

using services::Ads;
using services::Prefs;
using services::Show;

bool IsActive(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

void MenuManager::BtnClickSound() {
    // The stored value works as a mute switch: anything but 0 silences the clicks.
    if (Prefs().GetInt("sound") != 0 || !BtnClickSource) return;
    BtnClickSource->PlayOneShot(BtnClip);
}

void MenuManager::OnPlayBtnClick() {
    BtnClickSound();
    // Stores the bus on show if it is owned, and otherwise leaves the earlier choice in place.
    SelectCar();
    HidePanels();
}

void MenuManager::OnShopBtnClick() {
    BtnClickSound();
    HidePanels();
    Show(ShopPanel, true);
}

void MenuManager::OnSettingBtnClick() {
    BtnClickSound();
    HidePanels();
    Show(SettingsPanel, true);
    if (auto* ads = Ads()) ads->showRectBanner();
}

void MenuManager::RateUs() {
    BtnClickSound();
    auto& app = engine::Application::Get();
    OpenOrSaySo(services::DeploySettings::Current().storePagePrefix + app.identifier);
}

void MenuManager::OpenLink(const std::string& link) { OpenOrSaySo(link); }

// A link that cannot be opened says so instead of doing nothing.
void MenuManager::OpenOrSaySo(const std::string& address) {
    // Returns early when the link opened or when there is no notice to show.
    if (engine::Application::Get().OpenURL(address) || !linkNotice) return;
    linkNotice->Show(kLinkFailedNotice);
}

void MenuManager::OnQuitBtnClick() { engine::Application::Get().Quit(); }

void MenuManager::OnStorePlayBtnClick() {
    BtnClickSound();
    HidePanels();
    Show(ModePanel, true);
}

// The first rule that applies wins; the order is the game's back path.
void MenuManager::BackBtnFun() {
    BtnClickSound();
    if (IsActive(SettingsPanel)) {  // NOLINT(bugprone-branch-clone): the quit panel's rule comes later on purpose
        if (auto* ads = Ads()) ads->hideRectBanner();
        HidePanels();
        Show(MainPanel, true);
    } else if (IsActive(MainPanel) && !IsActive(ShopPanel)) {
        HidePanels();
        Show(QuitPanel, true);
        if (auto* ads = Ads()) ads->showRectBanner();
    } else if (IsActive(QuitPanel)) {
        if (auto* ads = Ads()) ads->hideRectBanner();
        HidePanels();
        Show(MainPanel, true);
    } else if (IsActive(LevelPanel) || IsActive(LevelPanel_Driving)) {
        HidePanels();
        Show(ModePanel, true);
        // Leaving the level list drops the chosen mode, so no flag lingers on the mode panel.
        ParkingMode = DrivingMode = ParkingJam = false;
    } else if (IsActive(ShopPanel)) {
        // Only the shop goes down, with no HidePanels. IsActive has already shown that the panel
        // exists.
        ShopPanel->SetActive(false);
        Show(MainPanel, true);
    } else if (IsActive(StorePanel)) {
        HidePanels();
        Show(MainPanel, true);
        if (auto* customization = Customization::instace.get()) customization->erase_decal_wrap();
    } else if (IsActive(ModePanel)) {
        HidePanels();
        OnGarageBtnClick();
        ParkingMode = DrivingMode = ParkingJam = false;
    }
}

void MenuManager::WatchVideo() {
    freeCoins = true;
    if (auto* ads = Ads()) ads->ShowRewardedVideoAd();
}

void MenuManager::ClaimCoins() {
    // Lowering the flag stops later rewards from matching the coins row, which comes first and
    // would hide the others.
    freeCoins = false;
    shell::Coins::Add(kClaimedCoins);
}

void MenuManager::cancelopenadd() {
    if (auto* ads = Ads()) ads->NotshowApOpen = true;
}

}  // namespace menu
