#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as seen this frame; positions in canvas pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // moved since last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
