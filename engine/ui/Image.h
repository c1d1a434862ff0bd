#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// A sprite drawn over the object's rectangle. A Filled image shows the first
// fillAmount of it (progress bars, countdown rings). A raycast target blocks
// the pointer from whatever is drawn beneath it.
class Image : public Component {
public:
    enum class ImageType { Simple, Filled };

    std::string sprite;  // asset name; empty draws a plain rectangle
    Color color = Color::white();
    ImageType type = ImageType::Simple;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

private:
    float fillAmount_ = 1;
};

}  // namespace engine
