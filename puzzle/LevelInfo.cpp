/*
 * Counts departing cars reported through the shared channel and, at the last one, starts the
 * confetti and a delayed call to LevelCompleteManager. The subscription lasts from enabling to
 * destruction.
 */
#include "puzzle/LevelInfo.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "puzzle/DelegateEventChannel.h"
#include "puzzle/LevelCompleteManager.h"

namespace puzzle {

void LevelInfo::OnEnable() {
    if (!Couner) return;
    // Removing first keeps a single subscription when the lot is enabled again; otherwise each car
    // would count twice.
    Couner->Add_Count.Remove(*this);
    Couner->Add_Count.Add(*this, [this](int num) { add(num); });
}

void LevelInfo::OnDestroy() {
    if (Couner) Couner->Add_Count.Remove(*this);
}

void LevelInfo::add(int num) {
    Car_Crossed += num;
    // Equality makes this fire once: with 3 cars the third report completes the lot, and a fourth
    // would return here.
    if (Car_Crossed != Total_Cars) return;
    engine::Log::Get().Write("Level Complete");
    Celebrate();
    StartRoutine(CompleteLater());
}

// A copy of the template, placed and played at once.
void LevelInfo::Celebrate() {
    const auto* effect = Confettii ? Confettii->GetComponent<engine::ParticleSystem>() : nullptr;
    // Without a usable template only the confetti is skipped; add still completes the level.
    if (!effect) return;
    auto& confetti = gameObject().scene().Spawn(Confettii->name(), nullptr, [&](engine::GameObject& object) {
        object.transform().SetPosition(kConfettiPosition);
        auto& burst = object.AddComponent<engine::ParticleSystem>();
        burst.duration = effect->duration;
        burst.loop = effect->loop;
        burst.kind = effect->kind;
        burst.color = effect->color;
    });
    confetti.GetComponent<engine::ParticleSystem>()->Play();
}

engine::Routine LevelInfo::CompleteLater() {
    co_await engine::WaitRealtime{kCompleteDelaySeconds};
    LevelCompleteManager::Instence->LevelComplete(0);
}

}  // namespace puzzle
