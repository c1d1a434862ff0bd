#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Triangles in local space (three indices each). Static or kinematic only
// unless convex, when its hull is used.
class MeshCollider : public Collider {
public:
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices, bool convex);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool convex() const { return convex_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    bool convex_ = false;
};

}  // namespace engine
