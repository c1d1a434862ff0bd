#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace puzzle {

// Shows the puzzle's own loading art while the puzzle loads.
class LoadingCheck : public engine::Component {
public:
    engine::Ref<engine::GameObject> loading_child_jam;
    engine::Ref<engine::GameObject> loading_child_normal;

    void Start() override;
};

}  // namespace puzzle
