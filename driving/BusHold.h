#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace driving {

// What the stopping route points share: holding the bus on the point under
// a fade with the HUD hidden, and letting it go again.
class BusHold {
public:
    static constexpr float kHoldDrag = 50;
    static constexpr float kReleaseDrag = 0.01f;

    static bool IsPlayer(const engine::Collider& other);
    // Fade, hide the HUD, put the active bus on the point's pose and drag it still.
    static void Hold(const engine::Transform& point);
    // Fade, show the HUD, free the bus and put the point's assembly away.
    static void Release(engine::GameObject& point);
    static void Activate(const engine::Ref<engine::GameObject>& next);
};

}  // namespace driving
