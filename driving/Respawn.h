#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace driving {

// On the bus: moves it back onto the route when the HUD's checkpoint button
// runs Respawn_Player.
class Respawn : public engine::Component {
public:
    // The level's route points, in order; only the one the bus drives to is active.
    std::vector<engine::Ref<engine::GameObject>> checkpoints;
    // Where the level starts: the spot before the first point is reached.
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> current_checkpoint;

    // Onto the last route point the bus reached (the start before the first),
    // never one still ahead, facing along the road and at rest. With no
    // route points the bus stays where it is.
    void Respawn_Player();

    // Teleports the body without the jump reading as speed: at rest on arrival.
    static void PlaceAtRest(engine::Rigidbody& body, engine::Vector3 position, engine::Quaternion rotation);

private:
    engine::GameObject* LastReached() const;
};

}  // namespace driving
