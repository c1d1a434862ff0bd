/*
 * Keeps a collider's shared triangle mesh and its convex flag, announces a change through
 * ShapeChanged once both are stored, and reads a missing mesh as an empty one.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/TriangleShapeCache.h"

namespace engine {
namespace {

const ColliderMesh kNoMesh;

}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<const ColliderMesh> mesh, bool convex) {
    mesh_ = std::move(mesh);
    convex_ = convex;
    ShapeChanged();
}

void MeshCollider::PrepareStatic(const std::shared_ptr<const ColliderMesh>& mesh) {
    if (mesh) TriangleShapeCache::Get().ShapeOf(mesh, Vector3::one());
}

const std::vector<Vector3>& MeshCollider::vertices() const { return (mesh_ ? *mesh_ : kNoMesh).vertices; }

const std::vector<int>& MeshCollider::indices() const { return (mesh_ ? *mesh_ : kNoMesh).indices; }

}  // namespace engine
