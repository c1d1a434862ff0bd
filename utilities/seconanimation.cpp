/*
 * Checks the entering object's tag, then sets one animator parameter on each listed bus that has
 * an Animator.
 */
#include "utilities/seconanimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace utilities {

void seconanimation::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != kPlayerTag || !buses) return;
    // The list is fetched anew on each entry, so no bus pointers are kept between triggers.
    for (engine::GameObject* bus : buses())
        if (auto* animator = bus->GetComponent<engine::Animator>()) animator->SetInteger(kStateParameter, kSecondState);
}

}  // namespace utilities
