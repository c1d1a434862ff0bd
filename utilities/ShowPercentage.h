#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace utilities {

// Shows a slider's value as a whole percentage beside it: 0.756 reads "76%".
class ShowPercentage : public engine::Component {
public:
    engine::Ref<engine::Text> Percent_txt;

    void OValueChange(const engine::Slider& slider);
};

}  // namespace utilities
