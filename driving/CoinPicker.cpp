#include "driving/CoinPicker.h"

#include "driving/Gameplay.h"
#include "driving/RuleZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace driving {

void CoinPicker::OnTriggerEnter(engine::Collider& other) {
    // The bus's several colliders may all touch the coin in one step: it pays once.
    if (picked_ || !RuleZone::IsPlayer(other)) return;
    picked_ = true;
    if (coin_particle) coin_particle(transform().position());
    if (auto* level = Gameplay::instance.get()) level->coin_addition();
    gameObject().scene().Destroy(gameObject());
}

}  // namespace driving
