#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// A world position and rotation, as physics last saw or wrote a transform.
struct PhysicsPose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const PhysicsPose&) const = default;
};

}  // namespace engine
