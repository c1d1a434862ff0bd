#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Asked for every element drawn under a group each frame: walks the
// components in place rather than gathering them into a vector.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* at = &object; at; at = at->parent())
        for (const auto& component : at->components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->enabled())
                visit(*group);
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // One locked group is enough: a group nested inside it cannot unlock its own subtree.
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts; });
    return allowed;
}

}  // namespace engine
