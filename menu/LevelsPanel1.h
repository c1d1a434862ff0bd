#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace menu {

// A plainer driving grid: open levels lose their lock and can be pressed;
// its next button is never made pressable.
class LevelsPanel1 : public engine::Component {
public:
    static engine::Ref<LevelsPanel1> instance;

    std::vector<engine::Ref<engine::Button>> levels2;
    std::vector<engine::Ref<engine::GameObject>> lockedImg2;  // one per button
    engine::Ref<engine::Button> nextBtn;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace menu
