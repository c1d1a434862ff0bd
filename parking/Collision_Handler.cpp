/*
 * Notices the bus touching a hurdle in two ways, through body collisions and through a ray cast
 * down at each wheel, and sends both to Crash. Crash ends the level through the shared
 * GamePlay_Manager: the first touch sets isGameFinished, and later ones return early.
 */
#include "parking/Collision_Handler.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/Vehicle.h"
#include "parking/GamePlay_Manager.h"
#include "parking/Hurdle.h"

namespace parking {

namespace {

// The wheel's ray starts just under the body and reaches a little below the tyre.
constexpr float kUnderBody = 0.02f;
constexpr float kBelowTyre = 0.1f;

// The tag is read from the collider's own object, so a tag on a parent alone does not count.
bool IsHurdle(const engine::Collider& collider) { return collider.gameObject().tag == Collision_Handler::kHurdleTag; }

}  // namespace

void Collision_Handler::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->tag == kHurdleTag) Crash({collision.gameObject, collision.point});
}

void Collision_Handler::FixedUpdate() {
    const auto* manager = GamePlay_Manager::Instance.get();
    if (!manager || manager->isGameFinished) return;
    if (const Touch kerb = HurdleUnderWheel(); kerb.hurdle) Crash(kerb);
}

Collision_Handler::Touch Collision_Handler::HurdleUnderWheel() {
    const auto* bus = gameObject().GetComponent<engine::Vehicle>();
    if (!bus) return {};
    const engine::Transform& transform = gameObject().transform();
    const float radius = bus->model().wheelRadius;
    const engine::Vector3 down = transform.rotation() * engine::Vector3{0, -1, 0};
    for (int i = 0; i < bus->wheelCount(); ++i) {
        engine::Vector3 local = bus->wheelLocalPosition(i);
        // The wheel's own height is replaced: the ray runs from radius - 0.02 down by radius +
        // 0.1, so it ends 0.12 below the bus's origin whatever the radius.
        local.y = radius - kUnderBody;
        const engine::Vector3 from = transform.position() + transform.rotation() * local;
        // Only hurdles are tested: the ground and the bus itself never cost a cast.
        engine::Physics::RaycastAll(from, down, radius + kBelowTyre, hits_, IsHurdle);
        // The first wheel with a hit decides, and the remaining wheels are not cast.
        if (!hits_.empty()) return {&hits_.front().collider->gameObject(), hits_.front().point};
    }
    return {};
}

// Needs a touch with a hurdle in it; both callers check that before calling.
void Collision_Handler::Crash(const Touch& touch) {
    engine::GameObject& hurdle = *touch.hurdle;
    auto* manager = GamePlay_Manager::Instance.get();
    if (!manager || manager->isGameFinished) return;
    if (manager->BtnClickSource && manager->AlarmClip) manager->BtnClickSource->PlayOneShot(manager->AlarmClip);
    if (manager->musicSource) manager->musicSource->Stop();
    manager->isGameFinished = true;
    manager->HidePanels();
    Invoke(
        "OnFail",
        [] {
            // Looked up again, since the manager may be gone by the time the delay has run.
            if (auto* live = GamePlay_Manager::Instance.get()) live->OnFail();
        },
        kFailDelaySeconds);
    if (manager->vehicleCam) manager->vehicleCam->CloseUp(touch.point);
    const auto* kind = hurdle.GetComponent<Hurdle>();
    if (manager->failReason) manager->failReason->text = Hurdle::FailReason(kind ? kind->kind : std::string{});
    Flash(hurdle);
}

void Collision_Handler::Flash(engine::GameObject& hurdle) {
    auto* mesh = hurdle.GetComponent<engine::MeshRenderer>();
    if (!mesh) return;
    // Loops without end between the hurdle's own colour and red, 0.2 s each way.
    engine::Tween::ColorTo(
        *mesh, [mesh] { return mesh->material.color; }, [mesh](engine::Color color) { mesh->material.color = color; },
        engine::Color::red(), kFlashSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

}  // namespace parking
