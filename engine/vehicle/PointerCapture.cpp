/*
 * Picks the position of one finger out of the frame's touches and remembers its id for the next
 * call.
 */
#include "engine/vehicle/PointerCapture.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Lifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

std::optional<Vector2> PointerCapture::Track(const RectTransform& area) {
    const Input& input = Input::Get();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        if (held() && touch.fingerId != finger_) continue;
        if (!held() && (touch.phase != TouchPhase::Began || !area.Contains(touch.position))) continue;
        // Leaving the loop here frees the capture below, as does a captured finger that is gone
        // from the list.
        if (Lifted(touch)) break;
        finger_ = touch.fingerId;
        return touch.position;
    }
    finger_ = kNone;
    return std::nullopt;
}

}  // namespace engine
