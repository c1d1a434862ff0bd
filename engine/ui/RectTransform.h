#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

// The 2D layout of a UI object, beside its Transform. Anchors are fractions
// of the parent's rectangle; sizeDelta (pixels) is added to the span between
// the anchors; anchoredPosition (pixels) places the pivot relative to the
// anchor point. An object carrying a Canvas fills the whole canvas, whatever
// its own values; parents without a RectTransform are passed through. The
// Transform's local scale (x, y) shrinks or grows the rectangle about its
// pivot, children with it, so a panel can pop in.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{};

    // Canvas pixels, origin bottom-left, after the scales of the object and its parents.
    Rect rect() const;
    // The product of the object's and its parents' scales (x, y).
    Vector2 lossyScale() const;
    bool Contains(Vector2 canvasPoint) const { return rect().Contains(canvasPoint); }
    Vector2 center() const { return rect().center(); }

    // The rectangle children lay out in: the canvas itself above any RectTransform.
    static Rect ParentRectOf(const GameObject& object);

    // Where an object lays out its children before any scale (`unscaled`),
    // and how that space maps onto the canvas: point * scale + offset.
    struct Frame {
        Rect unscaled;
        Vector2 scale{1, 1};
        Vector2 offset{};
        Rect Map(const Rect& r) const;
    };
    Frame frame() const;
};

}  // namespace engine
