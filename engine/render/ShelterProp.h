#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

// A bus shelter on the pavement at `floor`, running along a road of
// `heading` (degrees from +z towards +x): a roof on two posts, a glass back
// on the side away from the road (its right) and a bench inside.
class ShelterProp {
public:
    static constexpr float kWidth = 4;  // along the road
    static constexpr float kHeight = 2.6f;
    static constexpr float kDepth = 1.8f;

    static void Add(MeshBuilder& b, Vector3 floor, float heading);
};

}  // namespace engine
