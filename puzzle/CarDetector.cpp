/*
 * Hands a car from physics to its road path when it enters the trigger. Colliders without the car
 * tag or a PlayerMove are ignored.
 */
#include "puzzle/CarDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "puzzle/PlayerMove.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/SoundsManager.h"

namespace puzzle {

void CarDetector::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != kCarTag) return;
    auto* car = other.gameObject().GetComponent<PlayerMove>();
    if (!car) return;
    player = car;
    car->moving = true;
    car->onRoad = true;
    if (car->OnRoadDetection) car->OnRoadDetection->SetActive(true);
    if (auto* sounds = SoundsManager::instance.get()) sounds->RoadFlip(sounds->AS.get());
    if (car->emojiCool) car->emojiCool->Play();
    if (car->_Waypoint) {
        // The path gets its starting point before StartMove, so this run begins with the
        // detector's own waypoint.
        car->_Waypoint->startIndex = waypointNum;
        car->_Waypoint->StartMove();
    }
    if (car->Car) car->Car->SetKinematic(true);
}

}  // namespace puzzle
