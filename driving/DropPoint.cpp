/*
 * Ends the level at the terminus: the first touch by the player's bus hides the play panel,
 * freezes the bus and starts a routine that completes the level through Gameplay. served_ lets
 * this happen once per object.
 */
#include "driving/DropPoint.h"

#include "driving/BusHold.h"
#include "driving/Gameplay.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Vehicle.h"

namespace driving {
namespace {

// A particle system only bursts when played, so the effect is played as it is shown.
void Burst(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

void DropPoint::OnTriggerEnter(engine::Collider& other) {
    if (served_ || !BusHold::IsPlayer(other)) return;
    // Set first, so another contact with the bus cannot start a second completion.
    served_ = true;
    auto* controller = Gameplay::instance.get();
    if (controller) {
        controller->fadeOut();
        if (controller->GameplayPanel) controller->GameplayPanel->SetActive(false);
    }
    if (auto* bus = engine::Vehicle::ActivePlayer()) bus->rigidbody().SetKinematic(true);
    Burst(Confetti);
    StartRoutine(CompleteLater());
}

engine::Routine DropPoint::CompleteLater() {
    if (auto* controller = Gameplay::instance.get()) Burst(controller->Confetti);
    co_await engine::WaitRealtime{kCompleteSeconds};
    // Looked up again rather than kept across the wait, since the controller may be gone by then.
    if (auto* controller = Gameplay::instance.get()) controller->OnComplete();
}

}  // namespace driving
