/*
 * Enabling starts a routine that waits, then greys the children of an unpressable button and saves
 * their looks in two lists. Those lists are also the state: while either holds an entry the button
 * counts as faded, and Update checks each frame whether it can be pressed again.
 */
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

bool Snister::Pressable() const {
    const auto* button = gameObject().GetComponent<engine::Button>();
    // An object without a button counts as unpressable, so its children fade too.
    return button && button->interactable;
}

void Snister::Fade() {
    // Tested after the wait, so a button unlocked within those 0.3 s keeps its looks.
    if (Pressable()) return;
    // Faded again before an unlock, the looks to restore are still the first ones.
    const bool remember = !Faded();
    for (engine::GameObject* child : gameObject().children()) {
        if (auto* image = child->GetComponent<engine::Image>()) {
            if (remember) images_.push_back({image, image->color});
            image->color = fade_out;
        }
        if (auto* text = child->GetComponent<engine::Text>()) {
            if (remember) texts_.push_back({text, text->color, text->text});
            text->color = fade_out;
            text->text.clear();
        }
    }
}

void Snister::Update() {
    if (Faded() && Pressable()) Restore();
}

void Snister::Restore() {
    for (const FadedImage& faded : images_)
        if (faded.image) faded.image->color = faded.color;
    for (const FadedText& faded : texts_)
        if (faded.text) {
            faded.text->color = faded.color;
            faded.text->text = faded.words;
        }
    // Emptying the lists makes Faded() false, which ends the restoring and lets the next fade
    // record fresh looks.
    images_.clear();
    texts_.clear();
}

}  // namespace utilities
