#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace utilities {

// A trigger that moves every bus of the garage on to its second animation
// (animator integer "state" = 1) when the player's bus drives in.
class seconanimation : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kStateParameter = "state";
    static constexpr int kSecondState = 1;

    // The garage's bus models, one per bus of the menu's list; set by the
    // menu's builder.
    std::function<std::vector<engine::GameObject*>()> buses;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace utilities
