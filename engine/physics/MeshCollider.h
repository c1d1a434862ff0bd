#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderMesh.h"

namespace engine {

// Triangles in local space. Static or kinematic only unless convex, when its
// hull is used.
class MeshCollider : public Collider {
public:
    void SetMesh(std::shared_ptr<const ColliderMesh> mesh, bool convex);
    // Builds the triangle tree that unscaled static colliders of this mesh
    // will share, ahead of them and on any thread.
    static void PrepareStatic(const std::shared_ptr<const ColliderMesh>& mesh);
    const std::shared_ptr<const ColliderMesh>& mesh() const { return mesh_; }
    const std::vector<Vector3>& vertices() const;
    const std::vector<int>& indices() const;
    bool convex() const { return convex_; }

private:
    std::shared_ptr<const ColliderMesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
