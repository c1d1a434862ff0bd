#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;  // metres, object space
    Vector3 normal;    // unit, object space
    Color color;       // multiplied by the material's colour
};

// Triangles in object space. Every vertex carries its own colour and face
// normal, so a low-poly prop of many coloured parts is one flat-shaded draw.
// A mesh is built once (MeshBuilder) and shared by every renderer that shows
// it; the front-end uploads it to the GPU the first time it is drawn.
struct Mesh {
    std::vector<MeshVertex> vertices;
    // Three per triangle, wound so that Cross(b - a, c - a) points out of the solid.
    std::vector<std::uint32_t> indices;

    Vector3 boundsMin;
    Vector3 boundsMax;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
