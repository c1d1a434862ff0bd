/*
 * Runs a crowd of agents on a navigation mesh and copies the result back to the scene. Awake
 * builds the mesh world; without one, the other methods do nothing or report none. Add gives an
 * agent a crowd slot, Steer turns its flags into a target or a halt, and Update steps the crowd,
 * then writes positions and velocities to the agents. An agent's slot_ ties the two sides together
 * and is -1 while it has no place in the crowd.
 */
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {
namespace {

// Ignores height, as the mesh surface and a destination may differ in y: offsets of 3 in x and 4
// in z give 5 whatever y is.
float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

NavMeshSurface::NavMeshSurface() = default;
// Defined here because destroying world_ needs the complete NavMeshWorld type, which the header
// only declares.
NavMeshSurface::~NavMeshSurface() = default;

bool NavMeshSurface::built() const { return world_ != nullptr; }

int NavMeshSurface::polygonCount() const { return world_ ? world_->polygonCount() : 0; }

bool NavMeshSurface::Nearest(Vector3 point, float reach, Vector3& onMesh) const {
    return world_ && world_->Nearest(point, reach, onMesh);
}

void NavMeshSurface::Awake() {
    if (!geometry) return;
    const Vector3 centre = transform().position();
    NavMeshWorld::Settings settings;
    settings.agentRadius = kAgentRadius;
    settings.agentHeight = kAgentHeight;
    settings.agentClimb = kAgentClimb;
    settings.maxAgents = kMaxAgents;
    // With the default size and a centre at (10, 0, 10), the box runs from (-10, -3, -10) to (30,
    // 3, 30).
    world_ = NavMeshWorld::Build(*geometry, centre - size * 0.5f, centre + size * 0.5f, settings);
    if (!world_) Log::Get().Write("[NavMeshSurface] " + gameObject().path() + ": nothing walkable to build on");
}

void NavMeshSurface::Add(NavMeshAgent& agent) {
    if (!world_) return;
    agent.slot_ = world_->AddAgent(agent.transform().position(), agent.speed);
    if (agent.slot_ < 0) {
        Log::Get().Write("[NavMeshAgent] " + agent.gameObject().path() + " is off the navigation mesh");
        return;
    }
    agents_.emplace_back(&agent);
    // Applies a destination the agent may have been given before it had a slot.
    Steer(agent);
}

void NavMeshSurface::Remove(NavMeshAgent& agent) {
    if (world_ && agent.slot_ >= 0) world_->RemoveAgent(agent.slot_);
    agent.slot_ = -1;
    agent.velocity_ = {};
    // Sweeps out refs to destroyed agents along with this one.
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& a) { return !a || a.get() == &agent; });
}

void NavMeshSurface::Steer(NavMeshAgent& agent) {
    if (!world_ || agent.slot_ < 0) return;
    if (agent.stopped_ || !agent.hasDestination_ || agent.arrived_) {
        world_->Halt(agent.slot_);
        agent.velocity_ = {};
        return;
    }
    // Restarts the clock that Update compares with kSettleSeconds, so a new walk is not taken for
    // a blocked one while it is still gathering speed.
    agent.walking_ = 0;
    if (!world_->MoveTo(agent.slot_, agent.destination_))
        Log::Get().Write("[NavMeshAgent] " + agent.gameObject().path() + ": destination is off the navigation mesh");
}

void NavMeshSurface::Update() {
    const float dt = Time::Get().deltaTime();
    if (!world_ || dt <= 0) return;
    world_->Update(dt);
    for (const auto& ref : agents_) {
        NavMeshAgent* agent = ref.get();
        // Arrived agents are skipped, so their transform stays exactly on the destination even if
        // the crowd nudges their slot.
        if (!agent || agent->slot_ < 0 || agent->arrived_) continue;
        const Vector3 at = world_->Position(agent->slot_);
        const bool walking = agent->hasDestination_ && !agent->stopped_;
        if (walking) agent->walking_ += dt;
        const float left = FlatDistance(at, agent->destination_);
        // Someone the crowd keeps just short of the spot takes the last step once still.
        const bool blocked = left < NavMeshAgent::kStepInDistance && agent->walking_ > NavMeshAgent::kSettleSeconds &&
                             world_->Velocity(agent->slot_).Length() < NavMeshAgent::kStillSpeed;
        if (walking && (left < NavMeshAgent::kArrivalDistance || blocked)) {
            // Must be set before Steer, which halts the slot only because it sees the flag;
            // otherwise it would request the same target again.
            agent->arrived_ = true;
            agent->transform().SetPosition(agent->destination_);
            Steer(*agent);
            continue;
        }
        agent->transform().SetPosition(at);
        agent->velocity_ = world_->Velocity(agent->slot_);
    }
}

}  // namespace engine
