#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace frontend {

// Fits the logical canvas into the window at the largest uniform scale,
// centred, with bars on the spare sides. Window pixels have their origin at
// the top left, y down; canvas pixels at the bottom left, y up.
class Letterbox {
public:
    Letterbox(engine::Vector2 canvasSize, engine::Vector2 windowSize);

    // The canvas's place in the window, in window pixels (x, y top-left).
    engine::Rect destination() const { return destination_; }
    float scale() const { return scale_; }
    engine::Vector2 WindowToCanvas(engine::Vector2 window) const;
    engine::Vector2 CanvasToWindow(engine::Vector2 canvas) const;

private:
    engine::Vector2 canvas_;
    float scale_;
    engine::Rect destination_;
};

}  // namespace frontend
