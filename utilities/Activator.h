#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace utilities {

// A hint stop on the road: when the player's bus enters the trigger, time
// stops and the hint objects come on; whatever the hint offers restores time.
class Activator : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    std::vector<engine::Ref<engine::GameObject>> Objs;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace utilities
