/*
 * Derives one scale and offset on construction, which both conversions share, so each undoes the
 * other.
 */
#include "frontend/Letterbox.h"

#include <algorithm>

namespace frontend {

Letterbox::Letterbox(engine::Vector2 canvasSize, engine::Vector2 windowSize)
    : canvas_(canvasSize), scale_(std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y)) {
    const float width = canvasSize.x * scale_;
    const float height = canvasSize.y * scale_;
    destination_ = {(windowSize.x - width) / 2, (windowSize.y - height) / 2, width, height};
}

engine::Vector2 Letterbox::WindowToCanvas(engine::Vector2 window) const {
    // A 400x200 canvas in an 800x600 window has scale 2 and bars of 100, so window (800, 100)
    // becomes (400, 200).
    return {(window.x - destination_.x) / scale_, canvas_.y - (window.y - destination_.y) / scale_};
}

engine::Vector2 Letterbox::CanvasToWindow(engine::Vector2 canvas) const {
    return {destination_.x + canvas.x * scale_, destination_.y + (canvas_.y - canvas.y) * scale_};
}

}  // namespace frontend
