#include "puzzle/CarCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "puzzle/DelegateEventChannel.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/SwapDetection.h"

namespace puzzle {

void CarCounter::OnTriggerEnter(engine::Collider& other) {
    auto& car = other.gameObject();
    // A car already leaving is not counted again by a second report.
    if (car.tag != kCarTag || car.pendingDestroy()) return;
    car.scene().Destroy(car);
    if (Counter) Counter->Add_Count.Invoke(1);
    if (SwapDetection::Instance) SwapDetection::Instance->PlayerCanSwap = true;
}

}  // namespace puzzle
