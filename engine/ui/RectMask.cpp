/*
 * Works out which part of the canvas an object may show in, by intersecting the rectangles of the
 * enabled masks above it.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> RectMask::ClipOf(const GameObject& object) {
    std::optional<Rect> clip;
    // Starts at the parent, so a mask does not clip its own object.
    for (const GameObject* at = object.parent(); at; at = at->parent()) {
        const auto* mask = at->GetComponent<RectMask>();
        const auto* rect = at->GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !rect) continue;
        clip = clip ? clip->Intersection(rect->rect()) : rect->rect();
    }
    return clip;
}

bool RectMask::Shows(const GameObject& object, Vector2 canvasPoint) {
    const auto clip = ClipOf(object);
    // No clip means visible everywhere, unlike an empty clip, which contains no point.
    return !clip || clip->Contains(canvasPoint);
}

}  // namespace engine
