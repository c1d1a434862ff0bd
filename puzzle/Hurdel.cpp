/*
 * Starts the obstacle's path and, on contact with a car, halts both and reports the failure.
 */
#include "puzzle/Hurdel.h"

#include "engine/anim/PathMover.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "puzzle/GameOverManager.h"
#include "puzzle/PuzzleLayers.h"

namespace puzzle {

void Hurdel::Start() {
    if (auto* path = gameObject().GetComponent<engine::PathMover>()) path->StartMove();
}

void Hurdel::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->tag != kCarTag) return;
    if (collision.rigidbody) {
        collision.rigidbody->SetVelocity({});
        collision.rigidbody->SetKinematic(true);
    }
    if (auto* path = gameObject().GetComponent<engine::PathMover>()) path->Stop();
    // The zero adds no wait of its own; game over still follows after GameOverManager's
    // kDelaySeconds.
    GameOverManager::Instance->GameOver(0);
}

}  // namespace puzzle
