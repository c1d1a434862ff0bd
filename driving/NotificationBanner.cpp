/*
 * Copies the animator's flag to the banner object in LateUpdate, calling SetActive only on a
 * change; without an animator the banner is hidden.
 */
#include "driving/NotificationBanner.h"

#include "engine/anim/Animator.h"

namespace driving {

void NotificationBanner::LateUpdate() {
    const auto* animator = gameObject().GetComponent<engine::Animator>();
    const bool shown = animator && animator->GetBool(kShowParameter);
    if (banner && banner->activeSelf() != shown) banner->SetActive(shown);
}

}  // namespace driving
