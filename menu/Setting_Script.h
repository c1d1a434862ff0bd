#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace menu {

// Keeps the master volume on a slider's value every frame; stores nothing.
class Setting_Script : public engine::Component {
public:
    engine::Ref<engine::Slider> Sound;

    void Update() override;
};

}  // namespace menu
