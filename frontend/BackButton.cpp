/*
 * Goes through the drawn UI objects from last to first, so the topmost button named as a back
 * button gets the press before those it covers.
 */
#include "frontend/BackButton.h"

#include "engine/core/FrontEndHints.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDrawOrder.h"

namespace frontend {

bool BackButton::Press() {
    const auto& hints = engine::FrontEndHints::Current();
    const auto drawn = engine::UiDrawOrder::Collect(engine::SceneManager::Get().loadedScenes());
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        engine::GameObject* object = *it;
        if (!hints.IsBackButton(object->name())) continue;
        // A Click that returns false does not end the search; the next match below gets its turn.
        if (auto* button = object->GetComponent<engine::Button>(); button && button->Click()) return true;
    }
    return false;
}

}  // namespace frontend
