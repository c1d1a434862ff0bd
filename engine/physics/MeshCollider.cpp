#include "engine/physics/MeshCollider.h"

namespace engine {
namespace {

const ColliderMesh kNoMesh;

}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<const ColliderMesh> mesh, bool convex) {
    mesh_ = std::move(mesh);
    convex_ = convex;
    ShapeChanged();
}

const std::vector<Vector3>& MeshCollider::vertices() const { return (mesh_ ? *mesh_ : kNoMesh).vertices; }

const std::vector<int>& MeshCollider::indices() const { return (mesh_ ? *mesh_ : kNoMesh).indices; }

}  // namespace engine
