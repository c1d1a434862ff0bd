/*
 * Collects triangles with three vertices of their own each, wound so that they face up.
 */
#include "engine/nav/NavGeometry.h"

namespace engine {

void NavGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    if (Vector3::Cross(b - a, c - a).y < 0) std::swap(b, c);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void NavGeometry::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Splits along a-c, so corners must follow the outline.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace engine
