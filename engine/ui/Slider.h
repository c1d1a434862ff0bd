#pragma once

#include "engine/ui/ValueControl.h"

namespace engine {

// A horizontal slider from 0 at the left edge of its rectangle to 1 at the right.
class Slider : public ValueControl {
public:
    float ValueAt(Vector2 canvasPoint) const override { return FractionAlong(canvasPoint, true); }
};

}  // namespace engine
