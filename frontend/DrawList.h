#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "frontend/Matrix4.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class RenderTexture;
class Scene;
}  // namespace engine

namespace frontend {

class GpuMesh;

// One mesh to draw this frame, posed in the world, with its world bounding
// sphere and box for culling; or a range of merged still geometry (`batch`), already
// in world space.
struct DrawItem {
    const std::shared_ptr<const engine::Mesh>* mesh = nullptr;
    const GpuMesh* batch = nullptr;
    int first = 0;
    int count = 0;
    // The component it comes from, which names it from frame to frame.
    const void* source = nullptr;
    Matrix4 model;
    engine::Color tint = engine::Color::white();
    engine::Color emission = engine::Color::clear();
    // Projected onto the mesh's bounds; such items are drawn one by one.
    std::shared_ptr<const engine::Texture> texture;
    bool castShadows = true;
    bool transparent = false;
    // Opaque, untextured and not part of a vehicle: may be merged once still.
    bool batchable = false;
    // A batchable item that moved or changed since the last frame (a spinning
    // coin, a car driving by); StaticBatches tells.
    bool moving = false;
    engine::Vector3 centre;
    float radius = 0;
    // Half the size of its world box around `centre`, a tighter bound than
    // the sphere for flat ground (zero: the sphere alone bounds it).
    engine::Vector3 extent;
    // The cube map it mirrors, and how much (0: none).
    std::shared_ptr<engine::RenderTexture> reflection;
    float reflectivity = 0;
    // The material's checker squares, in metres (0: plain).
    float checker = 0;
};

// Everything of the loaded scenes that shows in the world: every visible
// MeshRenderer (its shape, else its named primitive scaled by its size), and
// for colliders with nothing drawn for them a look by their role — ground
// asphalt, walls grey, hurdles orange, platforms blue, blockers yellow,
// trigger pads as pale road markings, the finish bay glowing green, loose
// bodies as cars. Objects of a vehicle are drawn by their own renderers only.
class DrawList {
public:
    DrawList();

    // Fills `items` anew (its storage is kept from frame to frame).
    void Gather(const std::vector<engine::Scene*>& scenes, std::vector<DrawItem>& items);

private:
    enum class Role { Ground, Wall, Hurdle, Platform, Blocker, Trigger, Finish, Car };

    void AddRenderer(const engine::MeshRenderer& renderer, std::vector<DrawItem>& items) const;
    void AddCollider(const engine::Collider& collider, std::vector<DrawItem>& items);
    const std::shared_ptr<const engine::Mesh>& Primitive(const std::string& name) const;
    const std::shared_ptr<const engine::Mesh>& MeshOf(const engine::Collider& collider);
    static Role RoleOf(const engine::Collider& collider);

    std::map<std::string, std::shared_ptr<const engine::Mesh>> primitives_;
    std::vector<std::shared_ptr<const engine::Mesh>> cars_;
    // Mesh colliders' triangles as meshes, made once per collider.
    std::map<const engine::Collider*, std::shared_ptr<const engine::Mesh>> colliderMeshes_;
};

}  // namespace frontend
