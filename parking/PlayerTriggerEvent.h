#pragma once

#include "engine/core/Component.h"

namespace parking {

// The scene event of a trigger pad: the player's bus driving into the pad's
// trigger volume runs the TriggersParking on the same object.
class PlayerTriggerEvent : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace parking
