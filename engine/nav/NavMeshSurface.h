#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

class NavMeshAgent;
class NavMeshWorld;

// A navigation mesh over the walkable ground inside a box centred on the
// object, built from `geometry` when the object first becomes active, and
// the crowd of NavMeshAgents walking on it. The crowd moves in Update on
// scaled time, so people stand still while the game is paused. Sizes in metres.
class NavMeshSurface : public Component {
public:
    static constexpr float kAgentRadius = 0.3f;
    static constexpr float kAgentHeight = 1.8f;
    static constexpr float kAgentClimb = 0.25f;
    static constexpr int kMaxAgents = 32;

    std::shared_ptr<const NavGeometry> geometry;
    Vector3 size{40, 6, 40};

    NavMeshSurface();
    ~NavMeshSurface() override;

    // Whether a mesh was built (false before Awake, or when nothing walkable was inside the box).
    bool built() const;
    int polygonCount() const;
    // The people walking on it (traffic brakes for them).
    const std::vector<Ref<NavMeshAgent>>& agents() const { return agents_; }
    // The nearest point of the mesh within `reach` metres, or false.
    bool Nearest(Vector3 point, float reach, Vector3& onMesh) const;

    void Awake() override;
    void Update() override;

private:
    friend class NavMeshAgent;
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Steer(NavMeshAgent& agent);

    std::unique_ptr<NavMeshWorld> world_;
    std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace engine
