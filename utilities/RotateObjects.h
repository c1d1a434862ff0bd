#pragma once

#include "engine/core/Component.h"

namespace utilities {

// A menu spinner: turns about its own z axis by `speed` degrees every frame,
// so it spins faster on faster screens.
class RotateObjects : public engine::Component {
public:
    static constexpr float kDefaultDegreesPerFrame = 0.5f;

    float speed = kDefaultDegreesPerFrame;

    void Update() override;
};

}  // namespace utilities
