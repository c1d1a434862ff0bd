/*
 * Runs a light through its phases in a routine and tells the player's bus, as it leaves the
 * trigger, how it did. Start and NextPhase note when the phase began and how long it lasts; the
 * countdown queries work from that note, not from the routine's own waits.
 */
#include "driving/TrafficSignal.h"

#include <algorithm>

#include "driving/ApproachHeading.h"
#include "driving/RuleZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace driving {
namespace {

void Show(const engine::Ref<engine::GameObject>& lamp) {
    if (lamp) lamp->SetActive(true);
}

void Hide(const engine::Ref<engine::GameObject>& lamp) {
    if (lamp) lamp->SetActive(false);
}

}  // namespace

void TrafficSignal::Start() {
    IsRed = true;
    phaseStarted_ = engine::Time::Get().time();
    // Must equal the two waits Cycle makes before its first NextPhase: a startDelay of 5 gives 10
    // s of red.
    phaseLength_ = kPhaseSeconds + startDelay;
    StartRoutine(Cycle());
}

float TrafficSignal::SecondsLeft() const {
    return std::max(0.0f, phaseLength_ - static_cast<float>(engine::Time::Get().time() - phaseStarted_));
}

float TrafficSignal::SecondsToGreen() const {
    if (IsGreen) return 0;
    // Yellow lies between red and green, so 2 s left of red means 7 s to green.
    return IsYellow ? SecondsLeft() : SecondsLeft() + kPhaseSeconds;
}

engine::Routine TrafficSignal::Cycle() {
    if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
    for (;;) {
        co_await engine::WaitSeconds{kPhaseSeconds};
        NextPhase();
    }
}

void TrafficSignal::NextPhase() {
    Hide(Red);
    Hide(Green);
    Hide(Yellow);
    // Copied before the flags are cleared, as the next phase is chosen from the old one.
    const bool wasRed = IsRed;
    const bool wasYellow = IsYellow;
    const bool wasGreen = IsGreen;
    IsRed = IsYellow = IsGreen = false;
    phaseStarted_ = engine::Time::Get().time();
    phaseLength_ = kPhaseSeconds;
    if (wasRed) {
        Show(Yellow);
        IsYellow = true;
    } else if (wasYellow) {
        Show(Green);
        IsGreen = true;
    } else if (wasGreen) {
        Show(Red);
        IsRed = true;
    }
}

void TrafficSignal::OnTriggerExit(engine::Collider& other) {
    if (!RuleZone::IsPlayer(other) || !ApproachHeading::BusRunsAlong(transform())) return;
    RuleZone::Tell(texttype, IsRed ? kRan : kFollowed);
}

}  // namespace driving
