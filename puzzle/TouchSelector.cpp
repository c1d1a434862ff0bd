/*
 * Turns the start of a touch into a selected or deselected car. Update reacts only in the frame
 * the first touch begins, and CarUnder decides which car, if any, lies beneath it.
 */
#include "puzzle/TouchSelector.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "puzzle/CameraRay.h"
#include "puzzle/PlayerMove.h"
#include "puzzle/PlayerSelected.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/SoundsManager.h"

namespace puzzle {

void TouchSelector::Update() {
    const auto& input = engine::Input::Get();
    if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
    PlayerSelected* car = CarUnder(input.GetTouch(0).position);
    // Null covers empty ground, a missing camera and a car already on the road, so touching a
    // departing car also clears the selection.
    if (!car) {
        if (selected_) selected_->DeselectedPlayer();
        selected_ = nullptr;
        return;
    }
    selected_ = car;
    car->SelectedPlayer();
    // Sound is optional: a scene without a SoundsManager still selects cars.
    if (auto* sounds = SoundsManager::instance.get()) sounds->PlaySelectionSound(sounds->AS.get());
}

PlayerSelected* TouchSelector::CarUnder(engine::Vector2 point) const {
    const auto* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const auto ray = CameraRay::FromScreen(*camera, point, engine::Canvas::kPortraitSize);
    engine::RaycastHit hit;
    // The layer bit limits the ray to cars, so colliders on other layers cannot block the touch.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, kRayMetres, engine::LayerBit(kCarLayer)))
        return nullptr;
    auto* car = hit.collider->gameObject().GetComponent<PlayerSelected>();
    // A car on its way along the road is no longer the player's.
    if (!car || !car->player || car->player->onRoad) return nullptr;
    return car;
}

}  // namespace puzzle
