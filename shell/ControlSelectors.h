#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace shell {

// The control-scheme and gear selector of one owner (the menu, the parking
// scene, the driving scene). The menu fills only the first six; the
// gameplay scenes also have their in-level control buttons and shift buttons.
struct ControlSelectors {
    engine::Ref<engine::Image> steeringImage;
    engine::Ref<engine::Image> ButtonImage;
    std::string selectedSprite;
    std::string deSelectedSprite;
    engine::Ref<engine::Image> manual_gear;
    engine::Ref<engine::Image> auto_gear;

    engine::Ref<engine::Image> steer_img_gp;
    engine::Ref<engine::Image> button_img_gp;
    std::string not_selected;
    std::string _selected;
    engine::Ref<engine::GameObject> GearUp;
    engine::Ref<engine::GameObject> GearDown;
};

}  // namespace shell
