#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is the bottom-left corner. Canvas pixels
// for UI, normalized 0..1 for camera viewports.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Half-open, so two rectangles sharing an edge never both contain a point on it.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    // The part both cover; empty (zero size) when they do not meet.
    constexpr Rect Intersection(const Rect& o) const {
        const float left = x > o.x ? x : o.x;
        const float bottom = y > o.y ? y : o.y;
        const float right = xMax() < o.xMax() ? xMax() : o.xMax();
        const float top = yMax() < o.yMax() ? yMax() : o.yMax();
        return {left, bottom, right > left ? right - left : 0, top > bottom ? top - bottom : 0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
