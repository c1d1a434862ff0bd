/*
 * Turns a collider component into a Bullet collision shape with the object's world scale worked
 * into its dimensions. Build drops the old shape, reads the scale and picks a helper by the
 * collider's runtime type: box, sphere and capsule become primitives, a mesh becomes a convex hull
 * or a triangle shape from the shared cache. The shape and the scale it was built at are left in
 * the ColliderState. The shape stays null for a type not handled here or a mesh without vertices.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleShapeCache.h"

namespace engine {
namespace {

constexpr int kAxisX = 0;
constexpr int kAxisZ = 2;

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

float Largest(Vector3 v) { return std::max({v.x, v.y, v.z}); }

std::unique_ptr<btCollisionShape> BoxShape(const BoxCollider& box, Vector3 scale) {
    return std::make_unique<btBoxShape>(ToBt(box.size().Scaled(scale) * 0.5f));
}

std::unique_ptr<btCollisionShape> SphereShape(const SphereCollider& sphere, Vector3 scale) {
    // One radius cannot follow an uneven scale, so the largest factor wins: radius 0.5 at scale
    // (1, 2, 3) gives 1.5.
    return std::make_unique<btSphereShape>(sphere.radius() * Largest(scale));
}

// Bullet's capsule height is the cylinder between the caps.
std::unique_ptr<btCollisionShape> CapsuleShape(const CapsuleCollider& capsule, Vector3 scale) {
    const int axis = std::clamp(capsule.direction(), kAxisX, kAxisZ);
    const float along = axis == kAxisX ? scale.x : axis == kAxisZ ? scale.z : scale.y;
    const float across = axis == kAxisX ? std::max(scale.y, scale.z)
                       : axis == kAxisZ ? std::max(scale.x, scale.y)
                                        : std::max(scale.x, scale.z);
    const float radius = capsule.radius() * across;
    // Each cap takes one radius off the height: height 2 with radius 0.5 leaves a cylinder of 1. A
    // height under twice the radius stops at 0, which leaves a ball.
    const float cylinder = std::max(0.0f, capsule.height() * along - 2 * radius);
    if (axis == kAxisX) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == kAxisZ) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> HullShape(const MeshCollider& mesh, Vector3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are then worked out once after the loop instead of
    // at each point.
    for (Vector3 v : mesh.vertices()) hull->addPoint(ToBt(v.Scaled(scale)), false);
    hull->recalcLocalAabb();
    return hull;
}

void BuildMesh(ColliderState& state, const MeshCollider& mesh, Vector3 scale, bool movedByPhysics) {
    if (mesh.vertices().empty()) return;
    if (mesh.convex() || movedByPhysics) {
        state.shape = HullShape(mesh, scale);
        return;
    }
    state.shape = TriangleShapeCache::Get().ShapeOf(mesh.mesh(), scale);
}

}  // namespace

void ShapeBuilder::Build(ColliderState& state, bool movedByPhysics) {
    state.shape.reset();
    const Collider& collider = state.collider;
    // Mirrored objects have negative factors, but sizes need magnitudes; lastScale keeps the
    // signs.
    const Vector3 scale = Abs(collider.transform().lossyScale());
    state.lastScale = collider.transform().lossyScale();
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
        state.shape = BoxShape(*box, scale);
    else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        state.shape = SphereShape(*sphere, scale);
    else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        state.shape = CapsuleShape(*capsule, scale);
    else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        BuildMesh(state, *mesh, scale, movedByPhysics);
}

}  // namespace engine
