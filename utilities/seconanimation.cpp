#include "utilities/seconanimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "menu/MenuManager.h"

namespace utilities {

// The garage's bus list is the menu's: one model per bus of the table.
void seconanimation::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != kPlayerTag) return;
    const menu::MenuManager* garage = menu::MenuManager::instance.get();
    if (!garage) return;
    for (const auto& car : garage->carInfo) {
        if (!car.carModel) continue;
        if (auto* animator = car.carModel->GetComponent<engine::Animator>()) animator->SetInteger(kStateParameter, kSecondState);
    }
}

}  // namespace utilities
