#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a collision-enter report tells each side about the other.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // its body, null when static
    Vector3 point;                     // a contact point, world space
    Vector3 normal;                    // pointing from the other towards this side
    Vector3 relativeVelocity;          // the other's velocity minus this side's at the point, before the step, m/s
};

}  // namespace engine
