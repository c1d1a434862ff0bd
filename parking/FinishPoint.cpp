#include "parking/FinishPoint.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/Vehicle.h"
#include "parking/GamePlay_Manager.h"

namespace parking {
namespace {

// A particle system only bursts when played, so the effect is played as it is shown.
void ShowConfetti(const std::vector<engine::Ref<engine::GameObject>>& confetti, std::size_t entry) {
    // A short list or an empty entry just means no effect, so the bay also works with no confetti
    // assigned.
    if (entry >= confetti.size() || !confetti[entry]) return;
    confetti[entry]->SetActive(true);
    if (auto* burst = confetti[entry]->GetComponent<engine::ParticleSystem>()) burst->Play();
}

// Any part of the player's bus: backing into the bay, an articulated bus's
// rear section is what reaches the finish.
bool IsPlayerBus(const engine::Collider& other) {
    const engine::Rigidbody* body = other.attachedRigidbody();
    const engine::GameObject& bus = body ? body->gameObject() : other.gameObject();
    return bus.tag == engine::BusFactory::kPlayerTag;
}

}  // namespace

void FinishPoint::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerBus(other)) return;
    auto* manager = GamePlay_Manager::Instance.get();
    if (!manager || manager->isGameFinished) return;
    if (manager->AudioClipPlayer) {
        if (manager->victoryClip) manager->AudioClipPlayer->PlayOneShot(manager->victoryClip);
        if (manager->cheerSound) manager->AudioClipPlayer->PlayOneShot(manager->cheerSound);
    }
    if (manager->musicSource) manager->musicSource->Stop();
    auto* bus = engine::Vehicle::ActivePlayer();
    if (bus && bus->reversingSound) bus->reversingSound->Stop();
    manager->isGameFinished = true;
    // Without taking the controls away, the next frame's input would release the brake.
    if (bus) {
        bus->canControl = false;
        bus->throttleInput = 0;
        bus->brakeInput = 1;
    }
    manager->HidePanels();
    StartRoutine(Completion());
    ShowConfetti(confettiObject, 0);
}

engine::Routine FinishPoint::Completion() {
    // The waits add up: top view at 0.5 s, second confetti at 1.5 s and OnComplete at 3 s after
    // entry.
    co_await engine::WaitSeconds{kTopViewDelaySeconds};
    TurnTopView();
    co_await engine::WaitSeconds{kSecondConfettiSeconds};
    ShowConfetti(confettiObject, 1);
    co_await engine::WaitSeconds{kCompleteDelaySeconds};
    if (auto* manager = GamePlay_Manager::Instance.get()) manager->OnComplete();
}

// Endless and incremental: the angle grows by 45 degrees a second without bound.
void FinishPoint::TurnTopView() {
    auto* manager = GamePlay_Manager::Instance.get();
    if (!manager || !manager->vehicleCam) return;
    engine::Ref<engine::FollowCamera> camera = manager->vehicleCam;
    camera->SetMode(engine::CameraMode::TopView);
    // The celebration turns about the bus itself, not about the ground ahead of it.
    camera->topViewLead = 0;
    topViewAngle_ = 0;
    engine::Tween::Float(
        *this, [this] { return topViewAngle_; },
        [this, camera](float angle) {
            topViewAngle_ = angle;
            if (camera) camera->topViewAngle = angle;
        },
        kTopViewTurnDegrees, kTopViewTurnSeconds)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

}  // namespace parking
