#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace utilities {

// Runs the scene's configured actions when its object is switched on or off.
class EnableDisableActions : public engine::Component {
public:
    using Action = std::function<void()>;

    std::vector<Action> EnabledAction;
    std::vector<Action> DisabledAction;

    void OnEnable() override { Run(EnabledAction); }
    void OnDisable() override { Run(DisabledAction); }

private:
    static void Run(const std::vector<Action>& actions) {
        for (const Action& action : actions) action();
    }
};

}  // namespace utilities
