#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// The root of a UI tree. Screen-space canvases cover the whole logical canvas
// (referenceSize pixels, origin bottom-left) and take pointer input; a
// world-space canvas is drawn in the world and is never hit by the pointer.
// Higher sortingOrder draws on top of lower.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    static constexpr Vector2 kLandscapeSize{1280, 720};
    static constexpr Vector2 kPortraitSize{720, 1280};

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Vector2 referenceSize = kLandscapeSize;  // canvas pixels

    bool screenSpace() const { return renderMode != RenderMode::WorldSpace; }

    // The nearest Canvas on the object or its ancestors, or null.
    static Canvas* Enclosing(const GameObject& object);
};

}  // namespace engine
