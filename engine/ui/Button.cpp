/*
 * Gates a click on the button's own state; CanvasGroup locks are checked in EventSystem's hit test
 * instead.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!isActiveAndEnabled() || !interactable) return false;
    onClick_.Invoke();
    return true;
}

}  // namespace engine
