#pragma once

#include "engine/core/Component.h"

namespace utilities {

// Spins its object about its own chosen axes at `speed` degrees per second
// of game time, each frame, each physics step, or both.
class RotateObject : public engine::Component {
public:
    bool Xaxis = false;
    bool Yaxis = false;
    bool Zaxis = false;
    bool IsInUpdate = false;
    float speed = 0;  // degrees per second
    bool IsInFixedUpdate = false;

    void Update() override;
    void FixedUpdate() override;

private:
    void Spin(float seconds);
};

}  // namespace utilities
