#pragma once

namespace engine {

class ColliderState;

// Builds a collider's Bullet shape at its object's world scale. A mesh on a
// body that physics moves becomes its convex hull (Bullet cannot move
// triangle meshes).
class ShapeBuilder {
public:
    static void Build(ColliderState& state, bool movedByPhysics);
};

}  // namespace engine
