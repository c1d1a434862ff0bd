#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree: alpha multiplies down the tree; a group
// that is not interactable disables the controls beneath it; one that does not
// block raycasts lets the pointer pass through its subtree. Disabled groups
// have no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the group alphas on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
