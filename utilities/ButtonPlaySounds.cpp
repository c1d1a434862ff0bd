/*
 * Hooks a listener onto its object's button, which passes each press to the shared sound player if
 * there is one.
 */
#include "utilities/ButtonPlaySounds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "utilities/SoundControl.h"

namespace utilities {

void ButtonPlaySounds::Awake() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    // The Ref lets the listener check that this component still exists before calling it.
    button->AddListener([self = engine::Ref<ButtonPlaySounds>(this)] {
        if (self) self->ButtonPlay();
    });
}

void ButtonPlaySounds::ButtonPlay() {
    if (auto* sounds = SoundControl::sndMan.get()) sounds->playeButtonSounds();
}

}  // namespace utilities
