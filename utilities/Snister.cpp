#include "utilities/Snister.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace utilities {

void Snister::fade_out_childs() { StartRoutine(FadeAfterDelay()); }

engine::Routine Snister::FadeAfterDelay() {
    co_await engine::WaitSeconds{kDelaySeconds};
    Fade();
}

void Snister::Fade() {
    const auto* button = gameObject().GetComponent<engine::Button>();
    if (button && button->interactable) return;
    for (engine::GameObject* child : gameObject().children()) {
        if (auto* image = child->GetComponent<engine::Image>()) image->color = fade_out;
        if (auto* text = child->GetComponent<engine::Text>()) {
            text->color = fade_out;
            text->text.clear();
        }
    }
}

}  // namespace utilities
