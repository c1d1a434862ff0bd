/*
 * Parks the active bus on a route point and frees it again, using the body's drag as the brake.
 * Hold and Release undo each other's HUD and drag changes, and each skips whatever is absent, be
 * it the controller, its panel or the bus.
 */
#include "driving/BusHold.h"

#include "driving/Gameplay.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/Vehicle.h"

namespace driving {

bool BusHold::IsPlayer(const engine::Collider& other) {
    return other.gameObject().tag == engine::BusFactory::kPlayerTag;
}

void BusHold::Hold(const engine::Transform& point) {
    if (auto* controller = Gameplay::instance.get()) {
        controller->fadeOut();
        if (controller->GameplayPanel) controller->GameplayPanel->SetActive(false);
    }
    auto* bus = engine::Vehicle::ActivePlayer();
    // The fade and the hidden HUD have already happened by now, bus or no bus.
    if (!bus) return;
    auto& body = bus->rigidbody();
    body.MovePosition(point.position());
    body.MoveRotation(point.rotation());
    body.SetDrag(kHoldDrag);
}

void BusHold::Release(engine::GameObject& point) {
    if (auto* controller = Gameplay::instance.get()) {
        controller->fadeOut();
        if (controller->GameplayPanel) controller->GameplayPanel->SetActive(true);
    }
    // Sets a fixed drag; the value from before the hold is not restored.
    if (auto* bus = engine::Vehicle::ActivePlayer()) bus->rigidbody().SetDrag(kReleaseDrag);
    if (auto* assembly = point.parent()) assembly->SetActive(false);
}

void BusHold::Activate(const engine::Ref<engine::GameObject>& next) {
    if (next) next->SetActive(true);
}

}  // namespace driving
