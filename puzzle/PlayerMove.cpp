#include "puzzle/PlayerMove.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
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
    StopPushing();
    pushing_ = StartRoutine(Push(speed, false));
}

void PlayerMove::moveLeft() {
    mov_pos = {0, 0, -1};
    StopPushing();
    pushing_ = StartRoutine(Push(-speed, false));
}

// A swipe on a car still rolling from the last one starts afresh from rest.
void PlayerMove::StopPushing() {
    if (!pushing_) return;
    StopRoutine(pushing_);
    pushing_ = {};
    if (Car && !Car->isKinematic()) Car->SetVelocity({});
}

// A car swiped while it already touches the car in its way meets it with
// no new contact to report: a push that the last frame took all speed from
// is held, and ends as a bump does.
engine::Routine PlayerMove::Push(float m, bool rolling) {
    if (rolling && Car && Held(m)) {
        Bump(nullptr);
        cor = {};
        Car->SetMass(kStoppedMass);
        co_return;
    }
    pushAlong_ = transform().forward() * (m < 0 ? -1.0f : 1.0f);
    if (Car) Car->AddForce(transform().forward() * m, engine::ForceMode::VelocityChange);
    co_await engine::WaitRealtime{0};
    if (moving) {
        pushing_ = {};
        co_return;
    }
    cor = StartRoutine(Push(m, true));
    pushing_ = cor;
}

bool PlayerMove::Held(float m) const {
    const float along = engine::Vector3::Dot(Car->velocity(), transform().forward()) * (m < 0 ? -1.0f : 1.0f);
    return along < std::fabs(m) * kHeldShare;
}

void PlayerMove::Bump(engine::Rigidbody* other) {
    if (emoji) emoji->Play();
    StopRoutine(pushing_);
    pushing_ = {};
    if (Car) {
        Car->SetVelocity({});
        Car->SetKinematic(true);
    }
    if (other) other->SetKinematic(true);
    if (auto* sounds = SoundsManager::instance.get()) sounds->PlayHitSound(sounds->AS.get());
}

// Cars stand square to the lot, so a box's reach along the push is its
// length or its width.
void PlayerMove::BackOff(const engine::Collision& collision) {
    const auto* box = dynamic_cast<const engine::BoxCollider*>(collision.collider);
    const auto* mine = gameObject().GetComponent<engine::BoxCollider>();
    if (!box || !mine) return;
    const auto& other = box->transform();
    const float reach = std::fabs(engine::Vector3::Dot(pushAlong_, other.forward())) * box->size().z / 2 +
                        std::fabs(engine::Vector3::Dot(pushAlong_, other.right())) * box->size().x / 2;
    const float face = engine::Vector3::Dot(other.position(), pushAlong_) - reach;
    const float front = engine::Vector3::Dot(transform().position(), pushAlong_) + mine->size().z / 2;
    const float over = front - (face - kBumpClearance);
    if (over > 0) transform().SetPosition(transform().position() - pushAlong_ * over);
}

void PlayerMove::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag != kCarTag && tag != kWallTag) return;
    if (pushing_) {
        BackOff(collision);
        Bump(collision.rigidbody);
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
