#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/physics/ColliderMesh.h"

namespace engine {

// Static triangle shapes, kept for as long as their mesh lives: a scene built
// again from the same meshes (the city at every drive) reuses their trees
// instead of sorting every triangle anew.
class TriangleShapeCache {
public:
    static TriangleShapeCache& Get();

    // Null when the mesh has no whole triangle.
    std::shared_ptr<btCollisionShape> ShapeOf(const std::shared_ptr<const ColliderMesh>& mesh, Vector3 scale);

private:
    struct Entry {
        std::weak_ptr<const ColliderMesh> mesh;
        Vector3 scale;
        std::shared_ptr<btCollisionShape> shape;
    };

    static std::shared_ptr<btCollisionShape> Build(const ColliderMesh& mesh, Vector3 scale);

    std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace engine
