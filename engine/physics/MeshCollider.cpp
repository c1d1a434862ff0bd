#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices, bool convex) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    convex_ = convex;
    ShapeChanged();
}

}  // namespace engine
