#pragma once

#include "engine/core/Component.h"

namespace puzzle {

// Keeps the lot being played in the portrait picture: looking down at it at
// an angle from the south, far enough back for the lot and its road to fit.
class LotCamera : public engine::Component {
public:
    static constexpr float kPitchDegrees = 62;
    static constexpr float kFieldOfView = 40;
    static constexpr float kMargin = 1.08f;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace puzzle
