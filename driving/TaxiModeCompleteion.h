#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace driving {

// On the complete panel: after the last level the Next button is greyed
// and still, since Next then leads to the menu.
class TaxiModeCompleteion : public engine::Component {
public:
    engine::Ref<engine::Image> Next;
    engine::Color Next_color;
    engine::Ref<engine::Animator> Next_anim;

    void OnEnable() override;
};

}  // namespace driving
