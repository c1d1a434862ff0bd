/*
 * Simulates ads on a real-time clock: load requests wait in a queue and are then answered with a
 * loaded or load-failed callback. A full-screen ad passes from pending_ to ready_ to shown_, and
 * showing it uses up the ready entry. Banners and MRECs skip the last two and keep a shown flag in
 * their slot maps. RealtimeStep drives the timers, while shows, clicks and early closes fire their
 * callbacks inside the call. Callbacks may re-enter the class, so state is updated before they
 * run.
 */
#include "engine/sdk/AdMediation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "AdMediation";
// Frame deltas summed in floating point land a hair short of round figures.
constexpr double kTimeTolerance = 1e-6;

// A remainder of 0.0000005 s counts as elapsed, 0.00001 s does not.
bool Due(double remaining) { return remaining <= kTimeTolerance; }

// Calls a copy, so a callback that replaces itself does not destroy the running function.
template <typename Callback, typename... Args>
void Fire(Callback callback, const Args&... args) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (callback) callback(args...);
}

}  // namespace

AdMediation& AdMediation::Get() { return Engine::Current().adMediation(); }

void AdMediation::Initialize() {
    // A repeated call must not restart a countdown or initialize twice.
    if (initialized_ || initializeRemaining_) return;
    // Leaves both fields untouched, so a later call can still start the countdown.
    if (Device::Get().reachability() == NetworkReachability::NotReachable) return;
    initializeRemaining_ = kInitializeSeconds;
}

void AdMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
    CreateSlot(AdKind::Banner, unitId, position);
}

void AdMediation::SetBannerBackgroundColor(const std::string& unitId, Color color) {
    // find, because operator[] would add a slot for a unit that was never created.
    const auto slot = banners_.find(unitId);
    if (slot == banners_.end()) {
        Log::Tagged(kTag, fmt::format("background color for unknown banner {}", unitId));
        return;
    }
    slot->second.background = color;
}

void AdMediation::ShowBanner(const std::string& unitId) { SetSlotShown(AdKind::Banner, unitId, true); }
void AdMediation::HideBanner(const std::string& unitId) { SetSlotShown(AdKind::Banner, unitId, false); }
void AdMediation::CreateMrec(const std::string& unitId, BannerPosition position) {
    CreateSlot(AdKind::Mrec, unitId, position);
}
void AdMediation::ShowMrec(const std::string& unitId) { SetSlotShown(AdKind::Mrec, unitId, true); }
void AdMediation::HideMrec(const std::string& unitId) { SetSlotShown(AdKind::Mrec, unitId, false); }

bool AdMediation::AnyShown(const std::map<std::string, BannerSlot>& slots) {
    return std::any_of(slots.begin(), slots.end(), [](const auto& entry) { return entry.second.shown; });
}

void AdMediation::CreateSlot(AdKind kind, const std::string& unitId, BannerPosition position) {
    // Creating a unit again moves its existing slot and keeps the background and shown flag.
    Slots(kind)[unitId].position = position;
    Load(kind, unitId);
}

void AdMediation::SetSlotShown(AdKind kind, const std::string& unitId, bool shown) {
    auto& slots = Slots(kind);
    const auto slot = slots.find(unitId);
    if (slot == slots.end()) {
        Log::Tagged(kTag, fmt::format("{} {} of uncreated unit {}", shown ? "show" : "hide", AdKindName(kind), unitId));
        return;
    }
    slot->second.shown = shown;
    // The conditional yields a reference to one of the two arrays, so the increment lands in the
    // member.
    ++(shown ? showCounts_ : hideCounts_)[Index(kind)];
    Note(kind, fmt::format("{} {}", AdKindName(kind), shown ? "show" : "hide"));
}

void AdMediation::Load(AdKind kind, const std::string& unitId) {
    const bool alreadyPending = std::any_of(pending_.begin(), pending_.end(), [&](const PendingLoad& load) {
        return load.kind == kind && load.unitId == unitId;
    });
    // A duplicate request gets no event and no callback of its own. Banners and MRECs never enter
    // ready_, so for them just the pending check applies.
    if (alreadyPending || IsReady(kind, unitId)) return;
    Note(kind, "load");
    // The delay is copied here, so a later SetLoadSeconds leaves this request alone.
    pending_.push_back({kind, unitId, loadSeconds_});
}

bool AdMediation::IsReady(AdKind kind, const std::string& unitId) const { return ready_.contains({kind, unitId}); }

std::optional<AdKind> AdMediation::showing() const {
    if (!shown_) return std::nullopt;
    return shown_->kind;
}

// A copy: the callbacks it fires may change the string the caller passed.
void AdMediation::Show(AdKind kind, std::string unitId) {  // NOLINT(performance-unnecessary-value-param)
    // Checked before the erase below, so a refusal because of another ad keeps this unit's loaded
    // ad.
    if (shown_) return RefuseShow(kind, unitId, kErrorAnotherShowing);
    // erase tests and consumes in one step: it returns 0 when the unit was not ready.
    if (ready_.erase({kind, unitId}) == 0) return RefuseShow(kind, unitId, kErrorNotReady);
    // Set before the callbacks, so a displayed callback can close the ad with FinishShowing, and a
    // nested Show is refused.
    shown_ = ShownAd{kind, unitId};
    ++showCounts_[Index(kind)];
    Note(kind, "show");
    Note(kind, "displayed");
    Fire(callbacks(kind).displayed, unitId);
    Fire(callbacks(kind).revenuePaid, unitId);
    // A displayed callback may already have closed it.
    if (shown_) Application::Get().SetInBackground(true);
}

void AdMediation::RefuseShow(AdKind kind, const std::string& unitId, const std::string& error) {
    Note(kind, "display failed");
    Fire(callbacks(kind).displayFailed, unitId, error);
}

void AdMediation::SetOutcome(AdOutcome outcome) {
    outcome_ = outcome;
    if (controlListener_) controlListener_->OnOutcome(outcome);
}

void AdMediation::FinishShowing() {
    if (!shown_) return;
    // Told before Close, so the listener hears of the end ahead of the reward and hidden
    // callbacks.
    if (controlListener_) controlListener_->OnFinishShowing();
    Close(outcome_ == AdOutcome::Reward);
}

void AdMediation::Click(AdKind kind, const std::string& unitId) {
    Note(kind, "clicked");
    Fire(callbacks(kind).clicked, unitId);
}

// Needs an ad in shown_; both callers check that first. The reward callback runs before the hidden
// one.
void AdMediation::Close(bool pay) {
    // The ad is moved to a local and shown_ cleared before any callback, so a callback can show
    // the next ad while ad.unitId stays valid.
    const ShownAd ad = std::move(*shown_);
    shown_.reset();
    ++hideCounts_[Index(ad.kind)];
    // Other kinds also close with pay set under the Reward outcome, but pay nothing.
    if (pay && ad.kind == AdKind::Rewarded) {
        Note(ad.kind, "reward");
        Fire(callbacks(ad.kind).receivedReward, ad.unitId, std::string(kRewardLabel), kRewardAmount);
    }
    Note(ad.kind, "hidden");
    Fire(callbacks(ad.kind).hidden, ad.unitId);
    // A hidden callback may have put the next ad straight up.
    if (!shown_) Application::Get().SetInBackground(false);
}

// The order matters: a load that comes due in the step that finishes initialization already finds
// the SDK up. An ad shown from a loaded callback is also charged this step, so with a delta of
// 0.25 it starts at 0.25 s elapsed.
void AdMediation::RealtimeStep(double realDelta) {
    StepInitialize(realDelta);
    StepLoads(realDelta);
    StepShownAd(realDelta);
}

void AdMediation::StepInitialize(double realDelta) {
    if (!initializeRemaining_) return;
    *initializeRemaining_ -= realDelta;
    if (!Due(*initializeRemaining_)) return;
    initializeRemaining_.reset();
    initialized_ = true;
    Log::Get().Write("Ad mediation initialized");
    // Iterates a copy, since a listener may add to onInitialized and invalidate the iterators; one
    // added now does not run in this round.
    const auto listeners = onInitialized;
    for (const auto& listener : listeners) Fire(listener);
}

// Due loads complete in request order. With 0.1, 0.5 and 0.05 s remaining and a delta of 0.2, the
// first and third complete in that order and the second stays with 0.3.
void AdMediation::StepLoads(double realDelta) {
    for (auto& load : pending_) load.remaining -= realDelta;
    // Taken out before any callback runs: a callback may request new loads.
    const auto firstDue = std::stable_partition(pending_.begin(), pending_.end(),
                                                [](const PendingLoad& load) { return !Due(load.remaining); });
    std::vector<PendingLoad> due(std::make_move_iterator(firstDue), std::make_move_iterator(pending_.end()));
    // Must precede the callbacks: a load-failed callback that retries the same unit would
    // otherwise be dropped as already pending.
    pending_.erase(firstDue, pending_.end());
    for (const auto& load : due) CompleteLoad(load);
}

void AdMediation::CompleteLoad(const PendingLoad& load) {
    // Both conditions are read on completion, not on request, and a missing initialization wins
    // over a missing fill.
    const char* error = !initialized_ ? kErrorNotInitialized : !fill(load.kind) ? kErrorNoFill : nullptr;
    if (error) {
        Note(load.kind, "load failed");
        Fire(callbacks(load.kind).loadFailed, load.unitId, std::string(error));
        return;
    }
    // Inserted before the loaded callback, so that callback can show the ad at once.
    if (IsFullScreen(load.kind)) ready_.insert({load.kind, load.unitId});
    Note(load.kind, "loaded");
    Fire(callbacks(load.kind).loaded, load.unitId);
}

void AdMediation::StepShownAd(double realDelta) {
    // Hold freezes elapsed instead of resetting it: an ad held at 0.4 s and then released closes
    // after another 0.6 s.
    if (!shown_ || outcome_ == AdOutcome::Hold) return;
    shown_->elapsed += realDelta;
    // Goes straight to Close, so the control listener is not told of a timed end.
    if (shown_->elapsed + kTimeTolerance >= kAdSeconds) Close(outcome_ == AdOutcome::Reward);
}

}  // namespace engine
