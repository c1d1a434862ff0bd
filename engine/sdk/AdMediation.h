#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Vector2.h"
#include "engine/sdk/AdCallbacks.h"
#include "engine/sdk/AdControlListener.h"
#include "engine/sdk/AdKind.h"

namespace engine {

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// How the next full-screen ad plays out: closes after kAdSeconds with or
// without paying its reward, or stays up until FinishShowing().
enum class AdOutcome { Reward, NoReward, Hold };

// One thing the stand-in did, for tests, scenario dumps and the window.
struct AdEvent {
    AdKind kind;
    std::string what;
};

struct BannerSlot {
    // What a banner and an MREC cover of the canvas, in canvas pixels.
    static constexpr Vector2 kBannerSize{640, 64};
    static constexpr Vector2 kMrecSize{300, 250};

    BannerPosition position = BannerPosition::BottomCenter;
    Color background = Color::clear();
    // A show was asked last; drawn as a card whether or not an ad filled it.
    bool shown = false;
};

// A local stand-in for the ad-mediation SDK, behaving as the real one does
// from the game's side. Every latency counts real time in RealtimeStep, which
// runs every frame, also while the app is in the background, so ads load and
// play out while the scaled clock is stopped. Load results and the end of a
// shown ad are delivered from RealtimeStep; refusals (display failed) from
// the call itself.
//
// A full-screen ad (interstitial, rewarded, app-open) takes the app to the
// background while it shows; on close the hidden callback runs first, then
// the app returns to the foreground, so the game's return rule sees the ad
// as already closed.
class AdMediation : public FrameSystem {
public:
    // Real seconds from Initialize() to onInitialized.
    static constexpr double kInitializeSeconds = 0.5;
    // Real seconds from a load request to its loaded / load-failed callback,
    // unless SetLoadSeconds says otherwise: an ad network takes seconds.
    static constexpr double kDefaultLoadSeconds = 2.0;
    // Real seconds a shown full-screen ad stays up (unless held).
    static constexpr double kAdSeconds = 1.0;
    static constexpr const char* kRewardLabel = "coins";
    static constexpr int kRewardAmount = 1;
    static constexpr const char* kErrorNotInitialized = "not initialized";
    static constexpr const char* kErrorNoFill = "no fill (204)";
    static constexpr const char* kErrorNotReady = "ad not ready";
    static constexpr const char* kErrorAnotherShowing = "another ad is showing";

    static AdMediation& Get();

    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    const std::string& sdkKey() const { return sdkKey_; }
    // Starts the SDK when the device is online; offline it does nothing.
    // Loads may be requested before it is up: each fails with "not
    // initialized" unless the SDK is up by the time the load completes.
    void Initialize();
    bool initialized() const { return initialized_; }
    // Called once the SDK has started.
    std::vector<std::function<void()>> onInitialized;

    // Creating a banner or MREC also loads it (loaded / load-failed callbacks).
    void CreateBanner(const std::string& unitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& unitId, Color color);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    void CreateMrec(const std::string& unitId, BannerPosition position);
    void ShowMrec(const std::string& unitId);
    void HideMrec(const std::string& unitId);
    bool bannerShowing() const { return AnyShown(banners_); }
    bool mrecShowing() const { return AnyShown(mrecs_); }
    const std::map<std::string, BannerSlot>& banners() const { return banners_; }
    const std::map<std::string, BannerSlot>& mrecs() const { return mrecs_; }

    // A load of a unit that is already loading or ready is ignored. Showing
    // consumes the loaded ad; the next show needs a new load.
    void LoadInterstitial(const std::string& unitId) { Load(AdKind::Interstitial, unitId); }
    bool IsInterstitialReady(const std::string& unitId) const { return IsReady(AdKind::Interstitial, unitId); }
    void ShowInterstitial(const std::string& unitId) { Show(AdKind::Interstitial, unitId); }
    void LoadRewardedAd(const std::string& unitId) { Load(AdKind::Rewarded, unitId); }
    bool IsRewardedAdReady(const std::string& unitId) const { return IsReady(AdKind::Rewarded, unitId); }
    void ShowRewardedAd(const std::string& unitId) { Show(AdKind::Rewarded, unitId); }
    void LoadAppOpenAd(const std::string& unitId) { Load(AdKind::AppOpen, unitId); }
    bool IsAppOpenAdReady(const std::string& unitId) const { return IsReady(AdKind::AppOpen, unitId); }
    void ShowAppOpenAd(const std::string& unitId) { Show(AdKind::AppOpen, unitId); }

    // The full-screen ad on screen, if any (one at a time).
    std::optional<AdKind> showing() const;
    // Default Reward. Read while the ad plays, so it can change mid-ad.
    void SetOutcome(AdOutcome outcome);
    AdOutcome outcome() const { return outcome_; }
    // Closes the ad on screen now, as the outcome says: Reward pays, NoReward and Hold do not.
    void FinishShowing();
    // One listener at a time; null for none.
    void SetControlListener(AdControlListener* listener) { controlListener_ = listener; }
    // The player taps the ad of that unit (the window's card).
    void Click(AdKind kind, const std::string& unitId);

    // Loads requested from now on answer after this many real seconds.
    void SetLoadSeconds(double seconds) { loadSeconds_ = seconds; }
    double loadSeconds() const { return loadSeconds_; }
    // Whether loads of a kind fill; default on for all.
    void SetFill(AdKind kind, bool on) { fill_[Index(kind)] = on; }
    void SetFillAll(bool on) { fill_.fill(on); }
    bool fill(AdKind kind) const { return fill_[Index(kind)]; }

    AdCallbacks& callbacks(AdKind kind) { return callbacks_[Index(kind)]; }
    // Shows and hides that took effect.
    int showCount(AdKind kind) const { return showCounts_[Index(kind)]; }
    int hideCount(AdKind kind) const { return hideCounts_[Index(kind)]; }
    const std::vector<AdEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }

    void RealtimeStep(double realDelta) override;

private:
    struct PendingLoad {
        AdKind kind;
        std::string unitId;
        double remaining;
    };
    struct ShownAd {
        AdKind kind;
        std::string unitId;
        double elapsed = 0;
    };

    static std::size_t Index(AdKind kind) { return static_cast<std::size_t>(kind); }
    static bool AnyShown(const std::map<std::string, BannerSlot>& slots);

    void Load(AdKind kind, const std::string& unitId);
    bool IsReady(AdKind kind, const std::string& unitId) const;
    // By value: the callbacks it runs may change the string the caller passed.
    void Show(AdKind kind, std::string unitId);
    void RefuseShow(AdKind kind, const std::string& unitId, const std::string& error);
    void Close(bool pay);
    void CreateSlot(AdKind kind, const std::string& unitId, BannerPosition position);
    void SetSlotShown(AdKind kind, const std::string& unitId, bool shown);
    std::map<std::string, BannerSlot>& Slots(AdKind kind) { return kind == AdKind::Banner ? banners_ : mrecs_; }

    void StepInitialize(double realDelta);
    void StepLoads(double realDelta);
    void StepShownAd(double realDelta);
    void CompleteLoad(const PendingLoad& load);
    void Note(AdKind kind, std::string what) { events_.push_back({kind, std::move(what)}); }

    std::string sdkKey_;
    double loadSeconds_ = kDefaultLoadSeconds;
    bool initialized_ = false;
    std::optional<double> initializeRemaining_;
    std::array<bool, kAdKindCount> fill_{true, true, true, true, true};
    std::array<AdCallbacks, kAdKindCount> callbacks_;
    std::array<int, kAdKindCount> showCounts_{};
    std::array<int, kAdKindCount> hideCounts_{};
    std::map<std::string, BannerSlot> banners_;
    std::map<std::string, BannerSlot> mrecs_;
    std::vector<PendingLoad> pending_;
    std::set<std::pair<AdKind, std::string>> ready_;
    std::optional<ShownAd> shown_;
    AdOutcome outcome_ = AdOutcome::Reward;
    AdControlListener* controlListener_ = nullptr;
    std::vector<AdEvent> events_;
};

}  // namespace engine
