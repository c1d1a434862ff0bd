#include "engine/core/Application.h"
#include "engine/core/PrefsStore.h"
#include "menu/Customization.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "shell/DeploySettings.h"
#include "shell/Coins.h"

namespace menu {
namespace {

engine::PrefsStore& Prefs() { return engine::PrefsStore::Get(); }
services::AdsManager& Ads() { return *services::AdsManager::Instance; }

bool IsActive(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

void Show(const engine::Ref<engine::GameObject>& panel) {
    if (panel) panel->SetActive(true);
}

}  // namespace

void MenuManager::BtnClickSound() {
    if (Prefs().GetInt("sound") != 0 || !BtnClickSource) return;
    BtnClickSource->PlayOneShot(BtnClip);
}

void MenuManager::OnPlayBtnClick() {
    BtnClickSound();
    SelectCar();
    HidePanels();
}

void MenuManager::OnShopBtnClick() {
    BtnClickSound();
    HidePanels();
    Show(ShopPanel);
}

void MenuManager::OnSettingBtnClick() {
    BtnClickSound();
    HidePanels();
    Show(SettingsPanel);
    Ads().showRectBanner();
}

void MenuManager::RateUs() {
    BtnClickSound();
    auto& app = engine::Application::Get();
    OpenOrSaySo(shell::DeploySettings::Current().storePagePrefix + app.identifier);
}

void MenuManager::OpenLink(const std::string& link) { OpenOrSaySo(link); }

// A link that cannot be opened says so instead of doing nothing.
void MenuManager::OpenOrSaySo(const std::string& address) {
    if (engine::Application::Get().OpenURL(address) || !linkNotice) return;
    linkNotice->Show(kLinkFailedNotice);
}

void MenuManager::OnQuitBtnClick() { engine::Application::Get().Quit(); }

void MenuManager::OnStorePlayBtnClick() {
    BtnClickSound();
    HidePanels();
    Show(ModePanel);
}

// The first rule that applies wins; the order is the game's back path.
void MenuManager::BackBtnFun() {
    BtnClickSound();
    if (IsActive(SettingsPanel)) {  // NOLINT(bugprone-branch-clone): the quit panel's rule comes later on purpose
        Ads().hideRectBanner();
        HidePanels();
        Show(MainPanel);
    } else if (IsActive(MainPanel) && !IsActive(ShopPanel)) {
        HidePanels();
        Show(QuitPanel);
        Ads().showRectBanner();
    } else if (IsActive(QuitPanel)) {
        Ads().hideRectBanner();
        HidePanels();
        Show(MainPanel);
    } else if (IsActive(LevelPanel) || IsActive(LevelPanel_Driving)) {
        HidePanels();
        Show(ModePanel);
        ParkingMode = DrivingMode = ParkingJam = false;
    } else if (IsActive(ShopPanel)) {
        ShopPanel->SetActive(false);
        Show(MainPanel);
    } else if (IsActive(StorePanel)) {
        HidePanels();
        Show(MainPanel);
        if (auto* customization = Customization::instace.get()) customization->erase_decal_wrap();
    } else if (IsActive(ModePanel)) {
        HidePanels();
        OnGarageBtnClick();
        ParkingMode = DrivingMode = ParkingJam = false;
    }
}

void MenuManager::WatchVideo() {
    freeCoins = true;
    Ads().ShowRewardedVideoAd();
}

void MenuManager::ClaimCoins() {
    freeCoins = false;
    shell::Coins::Add(kClaimedCoins);
}

void MenuManager::cancelopenadd() { Ads().NotshowApOpen = true; }

}  // namespace menu
