/*
 * Hands out one triangle shape per pair of mesh and scale, building it on first request under a
 * lock. Entries hold their mesh weakly and are dropped on the next request after it dies; a shape
 * still in use lives on through its other owners.
 */
#include "engine/physics/TriangleShapeCache.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"

namespace engine {
namespace {

constexpr int kVerticesPerTriangle = 3;

// The tree reads its triangles in place: both live and die together.
struct TriangleShape {
    btTriangleMesh triangles;
    // Declared after the triangles so that it is destroyed before them.
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

}  // namespace

TriangleShapeCache& TriangleShapeCache::Get() {
    static TriangleShapeCache cache;
    return cache;
}

std::shared_ptr<btCollisionShape> TriangleShapeCache::ShapeOf(const std::shared_ptr<const ColliderMesh>& mesh,
                                                              Vector3 scale) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [](const Entry& entry) { return entry.mesh.expired(); });
    const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        // The scale is worked into the vertices, so one mesh at two scales needs two entries.
        return entry.mesh.lock() == mesh && entry.scale == scale;
    });
    if (kept != entries_.end()) return kept->shape;
    auto shape = Build(*mesh, scale);
    // A null shape is stored too, so an unusable mesh is not built again.
    entries_.push_back({mesh, scale, shape});
    return shape;
}

std::shared_ptr<btCollisionShape> TriangleShapeCache::Build(const ColliderMesh& mesh, Vector3 scale) {
    const auto count = static_cast<int>(mesh.vertices.size());
    auto shape = std::make_shared<TriangleShape>();
    // Leftover indices are ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + kVerticesPerTriangle <= mesh.indices.size(); i += kVerticesPerTriangle) {
        const int a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
        shape->triangles.addTriangle(ToBt(mesh.vertices[a].Scaled(scale)), ToBt(mesh.vertices[b].Scaled(scale)),
                                     ToBt(mesh.vertices[c].Scaled(scale)));
    }
    if (shape->triangles.getNumTriangles() == 0) return nullptr;
    shape->tree = std::make_unique<btBvhTriangleMeshShape>(&shape->triangles, true);
    // Points at the tree but shares ownership of the whole TriangleShape.
    return {shape, shape->tree.get()};
}

}  // namespace engine
