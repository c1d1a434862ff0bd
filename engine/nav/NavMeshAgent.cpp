/*
 * Hands an agent's orders to its surface, which is looked up anew on each call.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

NavMeshSurface* NavMeshAgent::Surface() const {
    if (surface) return surface.get();
    // Starts at the parent: a surface on the agent's own object is not found this way.
    for (GameObject* up = gameObject().parent(); up; up = up->parent())
        if (auto* found = up->GetComponent<NavMeshSurface>()) return found;
    return nullptr;
}

void NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    // Steer comes last so the surface reads the updated fields.
    if (auto* s = Surface()) s->Steer(*this);
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (auto* s = Surface()) s->Steer(*this);
}

void NavMeshAgent::OnEnable() {
    if (auto* s = Surface()) s->Add(*this);
}

void NavMeshAgent::OnDisable() {
    if (auto* s = Surface()) s->Remove(*this);
}

}  // namespace engine
