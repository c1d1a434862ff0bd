#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/sdk/AdKind.h"
#include "services/EventAnalyticsCheck.h"
#include "services/SceneAdHooks.h"
#include "services/SceneAdRegistry.h"

namespace services {

// The game's one ad service. Every scene reaches it through Instance to show
// and hide the banner and the MREC, offer interstitial, rewarded and app-open
// ads, set the quality level and log analytics events. No operation reports
// failure: a show with no ad ready does nothing.
//
// The first object created registers itself and survives every scene load; a
// later one destroys itself. A full-screen ad takes the app to the background;
// the return to the foreground runs the app-open rule.
//
// The service knows no scene's controller: each controller registers, when it
// is created, its rewarded-ad table (what a reward pays in its scene) and its
// check of the panels that want the MREC back after an app-open ad.
class AdsManager : public engine::Component {
public:
    // QualityChange codes: 6 raises quality on devices with enough memory, 2 is the menu's.
    static constexpr int kHighQualityCode = 6;
    static constexpr int kMenuQualityCode = 2;
    static constexpr int kMinimumMemoryForHighQualityMb = 1800;
    static constexpr int kHighQualityLevel = 6;
    static constexpr float kHighQualityButtonSensitivity = 3.0f;
    static constexpr float kMenuButtonSensitivity = 5.0f;
    // Load retries wait 2^min(kMaxRetryExponent, retryAttempt) seconds.
    static constexpr int kMaxRetryExponent = 6;

    static engine::Ref<AdsManager> Instance;

    // Creates the service's object in `scene` with the deployment settings.
    static AdsManager& Place(engine::Scene& scene);

    std::string Banner_AdUnitId;
    std::string Interstitial_adUnitId;
    std::string AppOpenAdUnitId;
    std::string Rewarded_AdUnitId;
    std::string Merc_AdUnitId;
    int retryAttempt = 0;
    bool ShowDebugLogs = false;
    bool isSmartBannerShowed = false;
    bool ishidingFromOpen = false;
    bool canShowApOpen = false;
    bool NotshowApOpen = false;
    std::string app;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void ShowBannerAd();
    void HideBannerAd();
    void showRectBanner();
    void hideRectBanner();
    void ShowInterstitialLoading();
    void ShowRewardedVideoAd();
    void ShowOpenAdIfAvailable();
    void show_app_open_after();
    void QualityChange(int code);
    void LogEvent(const std::string& name);
    // Starts the event-analytics SDK's dependency check; its answer is taken
    // in on the main thread by Update.
    void InitializeEventAnalytics();
    void LoadInterstitial();
    void LoadRewardedAd();

    // A scene's controller registers its reward table and panel check when
    // it is created; they go away with it.
    void RegisterScene(engine::Component& controller, SceneAdHooks hooks);
    // The main menu tells the service it has been created in this run: from
    // then on the MREC may show.
    void MenuCreated() { menuCreated_ = true; }
    // The rewarded ad has paid out: the active scene's table decides what for.
    void OnRewardedVideoComplete();

private:
    // SDK start-up and callbacks (AdsManagerSdk.cpp).
    void StartAdSdk();
    void OnSdkInitialized();
    void RequestRectBannerAd();
    void RequestBannerAd();
    void RequestInterstitialLoading();
    void RequestRewardedVideoAd();
    void RequestAndLoadAppOpenAd();
    // A successful load resets the shared retry counter; a failed one retries with back-off.
    void RetryFailedLoads(engine::AdKind kind, const std::string& name, void (AdsManager::*load)());
    void RetryLoad(const std::string& name, void (AdsManager::*load)());

    void DebugLog(const std::string& line) const;
    // Whether the loaded scene's controller has a panel up that wants the MREC
    // back; nullopt when the scene has no controller to put ads back for.
    std::optional<bool> MrecPanelUp() const;

    SceneAdRegistry scenes_;
    EventAnalyticsCheck analyticsCheck_;
    bool menuCreated_ = false;
};

}  // namespace services
