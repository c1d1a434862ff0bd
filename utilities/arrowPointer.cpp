/*
 * Looks the target up afresh on every Update, so no pointer to a checkpoint is kept between calls.
 */
#include "utilities/arrowPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace utilities {

void arrowPointer::Update() {
    const engine::GameObject* target = engine::SceneManager::Get().FindWithTag(kTargetTag);
    if (!target) return;
    const engine::Vector3 toward = target->transform().position() - transform().position();
    // A zero vector has no direction to look along, so the rotation stays.
    if (toward == engine::Vector3::zero()) return;
    transform().SetRotation(engine::Quaternion::LookRotation(toward));
}

}  // namespace utilities
