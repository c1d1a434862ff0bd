#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;  // metres from the ray's origin
};

}  // namespace engine
