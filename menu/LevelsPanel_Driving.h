#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace menu {

// The driving level grid panel: drawn at its first showing; every frame
// exactly the open levels and the next one can be pressed.
class LevelsPanel_Driving : public engine::Component {
public:
    static engine::Ref<LevelsPanel_Driving> instance;

    void Start() override;
    void Update() override;
};

}  // namespace menu
