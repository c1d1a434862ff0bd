/*
 * Keeps one set of ad hooks per scene name and runs the reward table of the scene it is asked
 * about.
 */
#include "services/SceneAdRegistry.h"

#include <algorithm>

namespace services {

void SceneAdRegistry::Register(const std::string& sceneName, engine::Component& owner, SceneAdHooks hooks) {
    // Clears entries whose owner is gone along with any for this scene, so a name never appears
    // twice.
    std::erase_if(entries_, [&](const Entry& entry) { return !entry.owner || entry.sceneName == sceneName; });
    entries_.push_back({sceneName, engine::Ref<engine::Component>(&owner), std::move(hooks)});
}

// The pointer leads into entries_, so a later Register can invalidate it; use it at once.
const SceneAdHooks* SceneAdRegistry::Find(const std::string& sceneName) const {
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.owner && e.sceneName == sceneName; });
    return entry == entries_.end() ? nullptr : &entry->hooks;
}

bool SceneAdRegistry::PayReward(const std::string& sceneName) const {
    const auto* hooks = Find(sceneName);
    if (!hooks) return false;
    // A copy: a payout may register hooks of its own.
    const auto rows = hooks->rewardRows;
    for (const auto& row : rows) {
        if (!row.applies()) continue;
        row.pay();
        return true;
    }
    return false;
}

}  // namespace services
