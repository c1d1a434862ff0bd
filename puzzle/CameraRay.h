#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
}

namespace puzzle {

// A perspective camera's mapping between canvas pixels (origin bottom left)
// and the world: the ray under a touch, and where a point shows.
class CameraRay {
public:
    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;  // unit
    };

    static Ray FromScreen(const engine::Camera& camera, engine::Vector2 point, engine::Vector2 canvas);
    static engine::Vector2 ToScreen(const engine::Camera& camera, engine::Vector3 world, engine::Vector2 canvas);
};

}  // namespace puzzle
