/*
 * When a collider whose object carries the player tag enters, sets the time scale to 0, then
 * activates each listed object that still resolves.
 */
#include "utilities/Activator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace utilities {

void Activator::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != kPlayerTag) return;
    engine::Time::Get().SetTimeScale(0);
    for (const auto& object : Objs) {
        if (object) object->SetActive(true);
    }
}

}  // namespace utilities
