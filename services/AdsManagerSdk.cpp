/*
 * Runs the ad SDK's life cycle on the registered instance. Start sets the key and initializes, and
 * the SDK's answer arrives in OnSdkInitialized, whose Request methods attach callbacks and start
 * the first loads. From there the callbacks keep ads coming: a closed full-screen ad triggers the
 * next load, and a failed interstitial or rewarded load goes through RetryLoad. The
 * event-analytics check runs beside this, started in Start and collected by Update.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Device.h"
#include "engine/sdk/AdMediation.h"
#include "services/AdsManager.h"
#include "services/DeploySettings.h"

// The inside of the ad service: starting the ad SDK, creating the banner and
// the MREC, loading and reloading the full-screen ads, and the callbacks.
namespace services {
namespace {

engine::AdMediation& Sdk() { return engine::AdMediation::Get(); }

}  // namespace

// The analytics start whether or not the ad SDK could.
void AdsManager::Start() {
    // A duplicate service object must not initialize the SDK or attach a second set of callbacks.
    if (Instance.get() != this) return;
    StartAdSdk();
    try {
        InitializeEventAnalytics();
    } catch (const std::exception& e) {
        DebugLog(std::string("Exception Generated") + e.what());
    }
}

void AdsManager::Update() { analyticsCheck_.Collect(app); }

void AdsManager::InitializeEventAnalytics() { analyticsCheck_.Start(); }

void AdsManager::StartAdSdk() {
    // Without a network at start the SDK is not initialized, so OnSdkInitialized does not run and
    // the banner and MREC are not created.
    if (engine::Device::Get().reachability() == engine::NetworkReachability::NotReachable) return;
    // Registered before Initialize so that the answer can't come before its handler. The handler
    // tests its Ref first, as the other callbacks here do, because the service may be gone by
    // then.
    Sdk().onInitialized.push_back([self = engine::Ref<AdsManager>(this)] {
        if (self) self->OnSdkInitialized();
    });
    Sdk().SetSdkKey(DeploySettings::Current().adSdkKey);
    Sdk().Initialize();
}

void AdsManager::OnSdkInitialized() {
    RequestRectBannerAd();
    RequestBannerAd();
    RequestInterstitialLoading();
    RequestRewardedVideoAd();
    // The first app-open load comes from Awake; this one replaces each ad once it has been closed.
    Sdk().callbacks(engine::AdKind::AppOpen).hidden = [self = engine::Ref<AdsManager>(this)](const std::string& unit) {
        if (self) Sdk().LoadAppOpenAd(unit);
    };
}

void AdsManager::RequestRectBannerAd() {
    Sdk().CreateMrec(Merc_AdUnitId, engine::BannerPosition::BottomLeft);
    Sdk().callbacks(engine::AdKind::Mrec).revenuePaid = [self = engine::Ref<AdsManager>(this)](const std::string&) {
        if (!self) return;
        // Each paid impression is logged twice, under a name common to the ad kinds and under one
        // for its own kind.
        self->LogEvent("ad_impression_custom");
        self->LogEvent("ad_impression_MRec");
    };
}

void AdsManager::RequestBannerAd() {
    Sdk().CreateBanner(Banner_AdUnitId, engine::BannerPosition::TopRight);
    Sdk().SetBannerBackgroundColor(Banner_AdUnitId, engine::Color::white());
    Sdk().callbacks(engine::AdKind::Banner).revenuePaid = [self = engine::Ref<AdsManager>(this)](const std::string&) {
        if (!self) return;
        self->LogEvent("ad_impression_custom");
        self->LogEvent("ad_impression_banner");
    };
}

// Sets only the loaded and loadFailed callbacks of `kind`; the caller adds the others to the same
// callback set. `name` labels the delayed call and `load` is the method it repeats.
void AdsManager::RetryFailedLoads(engine::AdKind kind, const std::string& name, void (AdsManager::*load)()) {
    auto& callbacks = Sdk().callbacks(kind);
    const engine::Ref<AdsManager> self(this);
    callbacks.loaded = [self](const std::string&) {
        // Interstitial and rewarded loads share this counter, so a success of one also shortens
        // the other's next wait.
        if (self) self->retryAttempt = 0;
    };
    callbacks.loadFailed = [self, name, load](const std::string&, const std::string&) {
        if (self) self->RetryLoad(name, load);
    };
}

void AdsManager::RequestInterstitialLoading() {
    // The load callbacks go in before LoadInterstitial below, so the result of the very first load
    // is handled too.
    RetryFailedLoads(engine::AdKind::Interstitial, "LoadInterstitial", &AdsManager::LoadInterstitial);
    auto& callbacks = Sdk().callbacks(engine::AdKind::Interstitial);
    const engine::Ref<AdsManager> self(this);
    callbacks.displayed = [self](const std::string&) {
        if (!self) return;
        self->LogEvent("ad_impression_custom");
        self->LogEvent("ad_impression_Interstitial");
    };
    // A failed display reloads at once, without the back-off that failed loads get.
    callbacks.displayFailed = [self](const std::string&, const std::string&) {
        if (self) self->LoadInterstitial();
    };
    callbacks.hidden = [self](const std::string&) {
        if (self) self->LoadInterstitial();
    };
    LoadInterstitial();
}

void AdsManager::RequestRewardedVideoAd() {
    RetryFailedLoads(engine::AdKind::Rewarded, "LoadRewardedAd", &AdsManager::LoadRewardedAd);
    auto& callbacks = Sdk().callbacks(engine::AdKind::Rewarded);
    const engine::Ref<AdsManager> self(this);
    callbacks.displayFailed = [self](const std::string&, const std::string&) {
        if (!self) return;
        self->LoadRewardedAd();
        self->LogEvent("ad_impression_custom");
        self->LogEvent("ad_impression_Rewarded");
    };
    // The reload follows the closing of the ad, whether or not a reward was paid.
    callbacks.hidden = [self](const std::string&) {
        if (self) self->LoadRewardedAd();
    };
    // The label and amount the SDK passes are not used: the scene's table decides.
    callbacks.receivedReward = [self](const std::string&, const std::string&, int) {
        if (self) self->OnRewardedVideoComplete();
    };
    LoadRewardedAd();
}

void AdsManager::RequestAndLoadAppOpenAd() { Sdk().LoadAppOpenAd(AppOpenAdUnitId); }

void AdsManager::LoadInterstitial() { Sdk().LoadInterstitial(Interstitial_adUnitId); }

void AdsManager::LoadRewardedAd() { Sdk().LoadRewardedAd(Rewarded_AdUnitId); }

void AdsManager::RetryLoad(const std::string& name, void (AdsManager::*load)()) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds, the second 4,
    // and the sixth and all later ones 64. If an interstitial load fails and then a rewarded one,
    // the rewarded retry already waits 4.
    ++retryAttempt;
    const float delay = std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, retryAttempt)));
    Invoke(
        name, [this, load] { (this->*load)(); }, delay);
}

}  // namespace services
