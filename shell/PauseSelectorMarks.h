#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace shell {

// On a gameplay pause panel: marks the steering and gear buttons of what the
// bus really runs with, whoever changed it (a button, the driving scene's
// switch to automatic gear a moment after the start, another scene).
class PauseSelectorMarks : public engine::Component {
public:
    engine::Ref<engine::Image> wheel;
    engine::Ref<engine::Image> buttons;
    engine::Ref<engine::Image> tilt;
    engine::Ref<engine::Image> manual;
    engine::Ref<engine::Image> automatic;

    void OnEnable() override;
    void Update() override;

private:
    void MarkAll();
};

}  // namespace shell
