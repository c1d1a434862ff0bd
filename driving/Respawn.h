#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace driving {

// On the bus: moves it back onto one of the respawn spots (the level's
// route points) when the HUD's checkpoint button runs Respawn_Player.
class Respawn : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> checkpoints;
    engine::Ref<engine::GameObject> current_checkpoint;
    // Last measured distance to each spot, overwritten in place.
    std::vector<float> _distance;

    // Each spot in turn: measure, and move onto it when it is the nearest so
    // far. A `_distance` shorter than the list grows to fit, its new entries
    // unmeasured (farther than any spot).
    void Respawn_Player();
};

}  // namespace driving
