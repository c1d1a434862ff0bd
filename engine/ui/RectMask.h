#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

// Clips its object's descendants to the object's rectangle (a scroll view's
// window): the renderer draws nothing of them outside it and the pointer
// does not reach them there.
class RectMask : public Component {
public:
    // The intersection of the masks above `object`, or none when nothing clips it.
    static std::optional<Rect> ClipOf(const GameObject& object);
    // Whether a point of `object` can be seen and touched.
    static bool Shows(const GameObject& object, Vector2 canvasPoint);
};

}  // namespace engine
