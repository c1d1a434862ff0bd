#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Rect CanvasRect(const Canvas& canvas) { return {0, 0, canvas.referenceSize.x, canvas.referenceSize.y}; }

Rect OwnRect(const GameObject& object) {
    if (auto* canvas = object.GetComponent<Canvas>()) return CanvasRect(*canvas);
    if (auto* layout = object.GetComponent<RectTransform>()) return layout->rect();
    return RectTransform::ParentRectOf(object);
}

}  // namespace

Rect RectTransform::ParentRectOf(const GameObject& object) {
    if (const GameObject* parent = object.parent()) return OwnRect(*parent);
    const Vector2 size = Canvas::kLandscapeSize;
    return {0, 0, size.x, size.y};
}

Rect RectTransform::rect() const {
    if (auto* canvas = gameObject().GetComponent<Canvas>()) return CanvasRect(*canvas);
    const Rect parent = ParentRectOf(gameObject());
    const Vector2 anchorLow{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vector2 anchorHigh{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    const Vector2 size = anchorHigh - anchorLow + sizeDelta;
    const Vector2 anchorPoint{anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot.x,
                              anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot.y};
    const Vector2 pivotAt = anchorPoint + anchoredPosition;
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

}  // namespace engine
