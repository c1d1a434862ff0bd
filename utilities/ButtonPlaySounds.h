#pragma once

#include "engine/core/Component.h"

namespace utilities {

// Sounds a horn whenever the button on its object is pressed.
class ButtonPlaySounds : public engine::Component {
public:
    void Awake() override;
    void ButtonPlay();
};

}  // namespace utilities
