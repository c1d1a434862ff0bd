/*
 * Runs the light from an endless routine begun in Start and judges the bus by whether IsRed is set
 * at the moment it leaves the zone.
 */
#include "driving/TrafficSignal.h"

#include "driving/RuleZone.h"
#include "engine/core/GameObject.h"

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
    StartRoutine(Cycle());
}

engine::Routine TrafficSignal::Cycle() {
    // The delay comes on top of the first phase: with 5 here, red lasts 5 + 5 = 10 s before the
    // first yellow.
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
    // The old phase is copied before the flags are cleared, since the branches below choose the
    // next phase from it.
    const bool wasRed = IsRed;
    const bool wasYellow = IsYellow;
    const bool wasGreen = IsGreen;
    IsRed = IsYellow = IsGreen = false;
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
    if (!RuleZone::IsPlayer(other)) return;
    RuleZone::Tell(texttype, IsRed ? kRan : kFollowed);
}

}  // namespace driving
