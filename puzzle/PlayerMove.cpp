/*
 * Drives a car in stages: moveRight or moveLeft starts a push that renews itself each frame, a hit
 * on another car ends it, and while moving is set, Update checks the road ahead and pauses or
 * resumes the path mover. The stages share cor, the handle of the latest renewed push, and moving,
 * which keeps a push from renewing itself and turns the road checks on.
 */
#include "puzzle/PlayerMove.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/SoundsManager.h"

namespace puzzle {

void PlayerMove::Start() {
    // An opp car faces the other way, so the negated speed cancels its turned forward axis and
    // moveRight still shoves it the same way across the lot.
    if (opp) speed = -speed;
}

void PlayerMove::moveRight() {
    mov_pos = engine::Vector3::forward();
    StartRoutine(Push(speed));
}

void PlayerMove::moveLeft() {
    mov_pos = {0, 0, -1};
    StartRoutine(Push(-speed));
}

engine::Routine PlayerMove::Push(float m) {
    if (Car) Car->AddForce(transform().forward() * m, engine::ForceMode::VelocityChange);
    co_await engine::WaitRealtime{0};
    if (!moving) cor = StartRoutine(Push(m));
}

void PlayerMove::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->tag != kCarTag) return;
    if (cor) {
        if (emoji) emoji->Play();
        StopRoutine(cor);
        if (Car) {
            Car->SetVelocity({});
            Car->SetKinematic(true);
        }
        if (collision.rigidbody) collision.rigidbody->SetKinematic(true);
        if (auto* sounds = SoundsManager::instance.get()) sounds->PlayHitSound(sounds->AS.get());
    }
    cor = {};
    if (Car) Car->SetMass(kStoppedMass);
}

void PlayerMove::Update() {
    if (moving) CheckRoad();
}

void PlayerMove::CheckRoad() {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform().position(), mov_pos, hit, kRoadCheckMetres, layer)) {
        engine::Log::Get().Write("RayCast Trigger");
        if (_Waypoint) _Waypoint->Pause();
        return;
    }
    StartRoutine(GoOnWhenClear());
}

engine::Routine PlayerMove::GoOnWhenClear() {
    co_await engine::WaitSeconds{kClearSeconds};
    moving = false;
    co_await engine::WaitSeconds{kGoOnSeconds};
    if (!_Waypoint) co_return;
    _Waypoint->Pause();
    _Waypoint->Resume();
}

}  // namespace puzzle
