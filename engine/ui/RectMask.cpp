#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float right = std::min(a.xMax(), b.xMax());
    const float top = std::min(a.yMax(), b.yMax());
    return {x, y, std::max(0.0f, right - x), std::max(0.0f, top - y)};
}

}  // namespace

std::optional<Rect> RectMask::ClipOf(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* at = object.parent(); at; at = at->parent()) {
        const auto* mask = at->GetComponent<RectMask>();
        const auto* rect = at->GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !rect) continue;
        clip = clip ? Intersect(*clip, rect->rect()) : rect->rect();
    }
    return clip;
}

bool RectMask::Shows(const GameObject& object, Vector2 canvasPoint) {
    const auto clip = ClipOf(object);
    return !clip || clip->Contains(canvasPoint);
}

}  // namespace engine
