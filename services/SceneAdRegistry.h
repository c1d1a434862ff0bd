#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/SceneAdHooks.h"

namespace services {

// The ad hooks of the scenes' controllers, by scene name. A controller
// registers when it is created; its hooks go away with it, so a scene whose
// controller is gone (or was never built) has none. A later registration for
// the same scene replaces the earlier one (a level that reloads itself).
class SceneAdRegistry {
public:
    void Register(const std::string& sceneName, engine::Component& owner, SceneAdHooks hooks);
    // The hooks of the named scene's living controller, or null.
    const SceneAdHooks* Find(const std::string& sceneName) const;
    // The rewarded-ad rule: in the named scene, the first row whose condition
    // holds pays and the rest are not looked at. A scene without hooks, or
    // with no row that applies, pays nothing. True when a row paid.
    bool PayReward(const std::string& sceneName) const;

private:
    struct Entry {
        std::string sceneName;
        engine::Ref<engine::Component> owner;
        SceneAdHooks hooks;
    };
    std::vector<Entry> entries_;
};

}  // namespace services
