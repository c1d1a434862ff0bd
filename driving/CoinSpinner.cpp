/*
 * Keeps one running rotation that Update advances by the frame's time and writes to the looks that
 * still exist; Add starts a newcomer at that same rotation.
 */
#include "driving/CoinSpinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace driving {

void CoinSpinner::Add(engine::Transform& look) {
    look.SetLocalRotation(turned_);
    looks_.emplace_back(&look);
}

void CoinSpinner::Update() {
    turned_ = turned_ * engine::Quaternion::Euler(0, speed * engine::Time::Get().deltaTime(), 0);
    for (const auto& look : looks_) {
        if (auto* transform = look.get()) transform->SetLocalRotation(turned_);
    }
}

}  // namespace driving
