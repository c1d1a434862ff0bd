#include "utilities/seconanimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "menu/Store_Script.h"

namespace utilities {

void seconanimation::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != kPlayerTag) return;
    const menu::Store_Script* store = menu::Store_Script::instance.get();
    if (!store) return;
    for (const auto& player : store->players) {
        if (!player) continue;
        if (auto* animator = player->GetComponent<engine::Animator>()) animator->SetInteger(kStateParameter, kSecondState);
    }
}

}  // namespace utilities
