#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// Walkable ground for navigation, in world space: triangles whose
// Cross(b - a, c - a) points up. Everything else (roads, buildings) is left
// out, so people keep to what is given here.
struct NavGeometry {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    // A flat quad, corners in either winding.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
};

}  // namespace engine
