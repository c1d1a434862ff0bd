#pragma once

#include "engine/ui/ValueControl.h"

namespace engine {

// A scroll position in 0..1 along its rectangle; `size` is the handle's share
// of the track (0..1), for the renderer.
class Scrollbar : public ValueControl {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Direction direction = Direction::LeftToRight;
    float size = 0.2f;

    float ValueAt(Vector2 canvasPoint) const override {
        return FractionAlong(canvasPoint, direction == Direction::LeftToRight);
    }
};

}  // namespace engine
