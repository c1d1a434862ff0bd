#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "frontend/WorldView.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Scene;
class Vehicle;
}  // namespace engine

namespace frontend {

class Painter;

// Draws the physics world of the loaded scenes from above through a view:
// grass, then every shape from the lowest top to the highest — the ground
// with its lane marks, walls grey, hurdles red and orange, platforms and
// lifts blue, blockers striped, triggers as dashed road markings, the finish
// bay green and white, mesh renderers in their material colour — then the
// bus in its paint with its wheels, other bodies as cars, and particles.
class WorldRenderer {
public:
    explicit WorldRenderer(Painter& painter) : painter_(painter) {}

    void Draw(const std::vector<engine::Scene*>& scenes, const WorldView& view);

private:
    enum class Role { Ground, Wall, Hurdle, Platform, Blocker, Trigger, Finish, Mesh, Car, Player };
    struct Shape {
        const engine::GameObject* object;
        const engine::Collider* collider;
        const engine::MeshRenderer* mesh;
        Role role;
        float top;
    };

    std::vector<Shape> Gather(const std::vector<engine::Scene*>& scenes) const;
    void DrawShape(const Shape& shape, const WorldView& view);
    void DrawCollider(const engine::Collider& collider, Role role, const WorldView& view);
    void DrawBox(const engine::GameObject& object, engine::Vector3 centre, engine::Vector3 size, Role role,
                 engine::Color color, const WorldView& view);
    void DrawLaneMarks(const std::vector<engine::Vector2>& corners, engine::Vector3 size);
    void DrawBus(const engine::Vehicle& bus, const WorldView& view);
    void DrawParticles(const engine::ParticleSystem& particles, const WorldView& view);

    Painter& painter_;
};

}  // namespace frontend
