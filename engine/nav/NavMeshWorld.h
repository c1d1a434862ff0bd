#pragma once

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/nav/NavGeometry.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// The Recast/Detour side of a NavMeshSurface: a single-tile mesh built from
// walkable triangles inside a box, a query and a crowd. Agents are slots.
class NavMeshWorld {
public:
    struct Settings {
        float cellSize = 0.2f;
        float cellHeight = 0.05f;
        float agentRadius = 0.3f;
        float agentHeight = 1.8f;
        float agentClimb = 0.25f;
        int maxAgents = 32;
    };

    // Null when nothing walkable lies inside the box.
    static std::unique_ptr<NavMeshWorld> Build(const NavGeometry& geometry, Vector3 min, Vector3 max,
                                               const Settings& settings);
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    int polygonCount() const { return polygons_; }
    bool Nearest(Vector3 point, float reach, Vector3& onMesh) const;
    // -1 when the point is not on the mesh or the crowd is full.
    int AddAgent(Vector3 position, float speed);
    void RemoveAgent(int slot);
    bool MoveTo(int slot, Vector3 target);
    void Halt(int slot);
    void Update(float seconds);
    Vector3 Position(int slot) const;
    Vector3 Velocity(int slot) const;

private:
    NavMeshWorld() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    int polygons_ = 0;
    float agentRadius_ = 0;
    float agentHeight_ = 0;
};

}  // namespace engine
