#pragma once

#include "engine/core/Component.h"

namespace puzzle {

// Keeps the lot being played in the portrait picture: looking down at it at
// an angle from the south, far enough back for the lot, its road and its
// exit to fit between the headers at the top and the hint at the bottom.
class LotCamera : public engine::Component {
public:
    static constexpr float kPitchDegrees = 62;
    static constexpr float kFieldOfView = 40;
    static constexpr float kMargin = 1.08f;
    // Canvas pixels from the bottom: below the headers where they rest
    // (300 down from the top, 90 tall), above the hint line.
    static constexpr float kPictureTop = 1280 - 360;
    static constexpr float kPictureBottom = 290;
    static constexpr int kFitSteps = 8;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace puzzle
