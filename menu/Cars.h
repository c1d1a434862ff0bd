#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace menu {

// One bus of the garage, in bus index order: its price and bar values, and
// the scene objects that show it.
struct Cars {
    bool isUnlocked = false;
    int price = 0;  // coins; 0 = free, owned from the first garage visit
    engine::Ref<engine::GameObject> lockImg;
    engine::Ref<engine::Text> detailsTabTxt;
    engine::Ref<engine::Image> button_sprite;
    engine::Ref<engine::GameObject> carModel;
    float handling = 0;  // bar values, 0..1
    float power = 0;
    float grip = 0;
};

}  // namespace menu
