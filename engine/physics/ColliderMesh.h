#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// Triangles in local space (three indices each) for a MeshCollider. Held
// through a shared pointer, so that colliders built from the same data, in
// one scene or in every build of it, share one triangle tree.
struct ColliderMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

}  // namespace engine
