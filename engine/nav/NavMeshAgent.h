#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class NavMeshSurface;

// One person on a NavMeshSurface (its own `surface`, else the nearest one
// among its parents). It walks to its destination unless stopped, steering
// round the others on the same surface; on arrival it stands exactly on the
// destination (or next to it, when others keep it off). It joins the crowd when enabled, where it stands, and leaves
// it when disabled. Speeds in m/s.
class NavMeshAgent : public Component {
public:
    static constexpr float kDefaultSpeed = 1.4f;
    // Closer than this to the destination counts as there.
    static constexpr float kArrivalDistance = 0.25f;
    // Held off by others this close to the destination, still for a moment
    // after setting off, it steps onto the destination.
    static constexpr float kStepInDistance = 1;
    static constexpr float kStillSpeed = 0.05f;
    static constexpr float kSettleSeconds = 1;

    Ref<NavMeshSurface> surface;
    float speed = kDefaultSpeed;

    void SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    // On the surface's crowd (false off any mesh or while disabled).
    bool onMesh() const { return slot_ >= 0; }
    bool arrived() const { return arrived_; }
    Vector3 velocity() const { return velocity_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSurface;
    NavMeshSurface* Surface() const;

    Vector3 destination_;
    Vector3 velocity_;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool arrived_ = false;
    float walking_ = 0;  // seconds since it was last set walking
    int slot_ = -1;
};

}  // namespace engine
