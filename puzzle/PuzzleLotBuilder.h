#pragma once

#include "engine/core/Scene.h"
#include "puzzle/PuzzleLot.h"

namespace puzzle {

class DelegateEventChannel;

// Builds one lot as an inactive level object: its ground and road, the cars
// with their bodies, swipe handling and road path, the triggers where cars
// join the road and leave it, the road-works carts and the planter walls.
class PuzzleLotBuilder {
public:
    // Velocity added each frame of a push, m/s; and the speed along the road.
    static constexpr float kPushSpeed = 0.15f;
    static constexpr float kRoadSpeed = 14;

    static engine::GameObject& Build(engine::Scene& scene, const PuzzleLot& lot, DelegateEventChannel& channel,
                                     engine::GameObject& confetti);

private:
    static void BuildGround(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot);
    static void BuildCar(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot, int index,
                         DelegateEventChannel& channel);
    static void BuildDetectors(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot);
    static void BuildExit(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot,
                          DelegateEventChannel& channel);
    static void BuildHurdle(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot, int index);
    static void BuildWall(engine::Scene& scene, engine::GameObject& root, const PuzzleLot& lot, int index);
};

}  // namespace puzzle
