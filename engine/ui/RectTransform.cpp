/*
 * Computes UI rectangles by recursion up the object tree. Each frame is laid out in its parent's
 * unscaled space and carries a scale and offset that map it to canvas pixels, so scaling a parent
 * never changes its children's layout numbers. The climb ends at a Canvas, or at a default
 * landscape area when the root is reached without one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

using Frame = RectTransform::Frame;

Frame CanvasFrame(const Canvas& canvas) { return {{0, 0, canvas.referenceSize.x, canvas.referenceSize.y}}; }

Frame ParentFrameOf(const GameObject& object);

Frame OwnFrame(const GameObject& object) {
    // The Canvas is tested before the RectTransform because it restarts the layout at its own size
    // with scale 1 and offset 0.
    if (auto* canvas = object.GetComponent<Canvas>()) return CanvasFrame(*canvas);
    if (auto* layout = object.GetComponent<RectTransform>()) return layout->frame();
    return ParentFrameOf(object);
}

Frame ParentFrameOf(const GameObject& object) {
    if (const GameObject* parent = object.parent()) return OwnFrame(*parent);
    const Vector2 size = Canvas::kLandscapeSize;
    return {{0, 0, size.x, size.y}};
}

}  // namespace

Rect RectTransform::Frame::Map(const Rect& r) const {
    return {r.x * scale.x + offset.x, r.y * scale.y + offset.y, r.width * scale.x, r.height * scale.y};
}

Rect RectTransform::ParentRectOf(const GameObject& object) {
    const Frame parent = ParentFrameOf(object);
    return parent.Map(parent.unscaled);
}

RectTransform::Frame RectTransform::frame() const {
    if (auto* canvas = gameObject().GetComponent<Canvas>()) return CanvasFrame(*canvas);
    const Frame outer = ParentFrameOf(gameObject());
    const Rect& parent = outer.unscaled;
    const Vector2 anchorLow{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vector2 anchorHigh{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    // With equal anchors the span is zero and sizeDelta is the size; with anchors 0 and 1, a
    // sizeDelta of -20 leaves the parent's size less 20.
    const Vector2 size = anchorHigh - anchorLow + sizeDelta;
    const Vector2 anchorPoint{anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot.x,
                              anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot.y};
    const Vector2 pivotAt = anchorPoint + anchoredPosition;
    const Vector3 own = transform().localScale();
    // Scaling about the pivot: x -> pivot + own * (x - pivot), then the parent's map.
    Frame result{{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y}};
    result.scale = {outer.scale.x * own.x, outer.scale.y * own.y};
    // At scale 0.5 with the pivot at x 640 in an unscaled parent, the offset is 640 - 320 = 320. A
    // left edge at 590 maps to 590 * 0.5 + 320 = 615, and the pivot stays at 640.
    result.offset = {outer.scale.x * (pivotAt.x - own.x * pivotAt.x) + outer.offset.x,
                     outer.scale.y * (pivotAt.y - own.y * pivotAt.y) + outer.offset.y};
    return result;
}

Rect RectTransform::rect() const {
    const Frame own = frame();
    return own.Map(own.unscaled);
}

Vector2 RectTransform::lossyScale() const { return frame().scale; }

}  // namespace engine
