#pragma once

#include "engine/core/Component.h"

namespace puzzle {

// A moving obstacle on the road: it patrols its own path from the start, and
// a car that touches it ends the level.
class Hurdel : public engine::Component {
public:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace puzzle
