/*
 * Decides when ads appear and keeps the flags that tie the banner, the MREC and the full-screen
 * ads together. Place creates the service from the deployment settings, and Awake requests the
 * first app-open ad. On a return to the foreground OnApplicationPause either skips or calls
 * ShowOpenAdIfAvailable, which takes the small ads down, shows the app-open ad and puts back what
 * the active scene wants. That last step and the rewards look up the hooks registered under the
 * active scene's name.
 */
#include "services/AdsManager.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/EventAnalytics.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/vehicle/VehicleSettings.h"
#include "services/DeploySettings.h"

namespace services {
namespace {

// These must match the scene order of the build, since MrecPanelUp compares them with the active
// scene's build index.
constexpr int kMenuBuildIndex = 1;
constexpr int kParkingBuildIndex = 2;
constexpr int kDrivingBuildIndex = 3;

engine::AdMediation& Sdk() { return engine::AdMediation::Get(); }

}  // namespace

engine::Ref<AdsManager> AdsManager::Instance;

AdsManager& AdsManager::Place(engine::Scene& scene) {
    AdsManager* placed = nullptr;
    scene.Spawn("AdsManager", nullptr, [&](engine::GameObject& object) {
        // The settings are copied once, so DeploySettings::Install has to run before Place; an
        // Install after it does not reach this object.
        const auto& deploy = DeploySettings::Current();
        auto& ads = object.AddComponent<AdsManager>();
        ads.Banner_AdUnitId = deploy.bannerUnitId;
        ads.Interstitial_adUnitId = deploy.interstitialUnitId;
        ads.AppOpenAdUnitId = deploy.appOpenUnitId;
        ads.Rewarded_AdUnitId = deploy.rewardedUnitId;
        ads.Merc_AdUnitId = deploy.mrecUnitId;
        ads.ShowDebugLogs = deploy.showDebugLogs;
        ads.canShowApOpen = deploy.canShowApOpen;
        placed = &ads;
    });
    return *placed;
}

void AdsManager::Awake() {
    if (!Instance)
        Instance = this;
    else
        gameObject().scene().Destroy(gameObject());
    engine::SceneManager::Get().DontDestroyOnLoad(gameObject());
    RequestAndLoadAppOpenAd();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused || Instance.get() != this) return;
    // Either flag blocks the app-open ad. NotshowApOpen lasts for one return: an interstitial sets
    // it, coming back from that ad clears it here, and the next return may show an app-open ad.
    // While canShowApOpen is true every return is skipped, whatever its name suggests.
    if (canShowApOpen || NotshowApOpen) {
        NotshowApOpen = false;
        return;
    }
    ShowOpenAdIfAvailable();
}

void AdsManager::ShowBannerAd() { Sdk().ShowBanner(Banner_AdUnitId); }

void AdsManager::HideBannerAd() { Sdk().HideBanner(Banner_AdUnitId); }

void AdsManager::showRectBanner() {
    // Until the main menu has called MenuCreated, the request is dropped and not remembered.
    if (!menuCreated_) return;
    isSmartBannerShowed = true;
    Sdk().ShowMrec(Merc_AdUnitId);
}

void AdsManager::hideRectBanner() {
    // An ordinary hide forgets that the MREC was up. While ishidingFromOpen is set a true flag
    // stays true, which lets show_app_open_after bring the MREC back.
    isSmartBannerShowed = ishidingFromOpen && isSmartBannerShowed;
    Sdk().HideMrec(Merc_AdUnitId);
}

void AdsManager::ShowInterstitialLoading() {
    if (!Sdk().IsInterstitialReady(Interstitial_adUnitId)) return;
    // Set only once an ad is known to be ready, right before the show, so the return it suppresses
    // is the one from this ad.
    NotshowApOpen = true;
    Sdk().ShowInterstitial(Interstitial_adUnitId);
}

void AdsManager::ShowRewardedVideoAd() {
    NotshowApOpen = true;
    if (Sdk().IsRewardedAdReady(Rewarded_AdUnitId)) Sdk().ShowRewardedAd(Rewarded_AdUnitId);
}

void AdsManager::ShowOpenAdIfAvailable() {
    if (!Sdk().IsAppOpenAdReady(AppOpenAdUnitId)) {
        // With nothing ready this return shows no ad; the load serves a later one.
        RequestAndLoadAppOpenAd();
        return;
    }
    DebugLog("Showing app open ad.");
    canShowApOpen = false;
    // Has to be set before hideRectBanner, which would otherwise clear isSmartBannerShowed.
    ishidingFromOpen = true;
    hideRectBanner();
    HideBannerAd();
    // The ad's own return to the app must not open the next app-open ad.
    NotshowApOpen = true;
    Sdk().ShowAppOpenAd(AppOpenAdUnitId);
    show_app_open_after();
    RequestAndLoadAppOpenAd();
}

void AdsManager::RegisterScene(engine::Component& controller, SceneAdHooks hooks) {
    // Hooks are filed by scene name, the same key that OnRewardedVideoComplete and MrecPanelUp use
    // for the active scene.
    scenes_.Register(controller.gameObject().scene().name(), controller, std::move(hooks));
}

void AdsManager::OnRewardedVideoComplete() { scenes_.PayReward(engine::SceneManager::Get().GetActiveScene().name()); }

// Only the menu and the two gameplay scenes get ads back; the menu does even
// without its controller, the gameplay scenes only with theirs.
std::optional<bool> AdsManager::MrecPanelUp() const {
    const auto& scene = engine::SceneManager::Get().GetActiveScene();
    const int index = scene.buildIndex();
    if (index != kMenuBuildIndex && index != kParkingBuildIndex && index != kDrivingBuildIndex) return std::nullopt;
    const auto* hooks = scenes_.Find(scene.name());
    if (!hooks) return index == kMenuBuildIndex ? std::optional<bool>(false) : std::nullopt;
    // Hooks without a panel check count as no panel up, so the banner still returns.
    return hooks->mrecPanelUp && hooks->mrecPanelUp();
}

// No value puts nothing back, false brings only the banner, and true brings the banner plus the
// MREC if it was showing before the ad.
void AdsManager::show_app_open_after() {
    const auto panelUp = MrecPanelUp();
    if (!panelUp) return;
    if (!*panelUp) {
        ShowBannerAd();
        return;
    }
    if (isSmartBannerShowed) {
        ishidingFromOpen = false;
        showRectBanner();
    }
    ShowBannerAd();
}

void AdsManager::QualityChange(int code) {
    auto& vehicle = engine::VehicleSettings::Get();
    if (code == kHighQualityCode) {
        // Below 1800 MB the whole request is ignored, button sensitivity included; exactly 1800
        // passes.
        if (engine::Device::Get().systemMemorySize() < kMinimumMemoryForHighQualityMb) return;
        engine::Application::Get().SetQualityLevel(kHighQualityLevel);
        vehicle.uiButtonSensitivity = kHighQualityButtonSensitivity;
        return;
    }
    // The menu's code changes only the button sensitivity and keeps the current quality level.
    if (code == kMenuQualityCode) vehicle.uiButtonSensitivity = kMenuButtonSensitivity;
}

void AdsManager::LogEvent(const std::string& name) {
    // An exception from either SDK stops here, so logging can't break the caller; if the first one
    // throws, the second does not get the event.
    try {
        engine::EventAnalytics::Get().LogEvent(name);
        engine::ProgressionAnalytics::Get().NewDesignEvent(name);
        DebugLog("Logging an Event: " + name);
    } catch (const std::exception& e) {
        DebugLog(std::string("Exception Generated") + e.what());
    }
}

void AdsManager::DebugLog(const std::string& line) const {
    if (ShowDebugLogs) engine::Log::Get().Write(line);
}

}  // namespace services
