/*
 * Counts the cars that leave a lot and, when the count reaches the total, grades the swipes,
 * spawns confetti and starts the delayed hand-over to the level-complete manager. Cars and swipes
 * both arrive through the channel in Couner, so the swipe total is read only once the last car has
 * been counted.
 */
#include "puzzle/LevelInfo.h"

#include <charconv>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "puzzle/DelegateEventChannel.h"
#include "puzzle/LevelCompleteManager.h"
#include "puzzle/LotStars.h"

namespace puzzle {

void LevelInfo::OnEnable() {
    if (!Couner) return;
    // Removing before adding keeps one subscription per lot when the object is enabled again, as
    // LevelManager::Place does.
    Couner->Add_Count.Remove(*this);
    Couner->Add_Count.Add(*this, [this](int num) { add(num); });
    Couner->Add_Move.Remove(*this);
    Couner->Add_Move.Add(*this, [this] { ++Moves; });
}

void LevelInfo::OnDestroy() {
    if (!Couner) return;
    Couner->Add_Count.Remove(*this);
    Couner->Add_Move.Remove(*this);
}

void LevelInfo::add(int num) {
    Car_Crossed += num;
    // An exact match, so a count that goes past the total does not finish the lot again: with 12
    // cars, only the step to 12 gets through.
    if (Car_Crossed != Total_Cars) return;
    engine::Log::Get().Write("Level Complete");
    KeepResult();
    Celebrate();
    StartRoutine(CompleteLater());
}

// The lot's name is its place in the lots file, from 0; a lot needs a swipe per car.
void LevelInfo::KeepResult() {
    int lot = 0;
    const auto& name = gameObject().name();
    // LevelManager::Place gives the lot a numeric name, so "0" is kept as lot 1. A name that does
    // not start with a number stores nothing and leaves Stars unchanged.
    if (std::from_chars(name.data(), name.data() + name.size(), lot).ec != std::errc{}) return;
    LotStars::Keep(lot + 1, Moves, Total_Cars);
    Stars = LotStars::Stars(Moves, Total_Cars);
}

// A copy of the template, placed and played at once.
void LevelInfo::Celebrate() {
    const auto* effect = Confettii ? Confettii->GetComponent<engine::ParticleSystem>() : nullptr;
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
