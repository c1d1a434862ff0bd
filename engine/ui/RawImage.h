#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RenderTexture;

// A picture the GPU drew (a render target) shown over the object's
// rectangle, tinted by `color`. `uvRect` picks the part of the picture shown,
// in fractions of it from its bottom-left corner. It never blocks the pointer.
class RawImage : public Component {
public:
    std::shared_ptr<RenderTexture> texture;
    Color color = Color::white();
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
