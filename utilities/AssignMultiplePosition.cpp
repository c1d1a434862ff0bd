/*
 * Both public moves feed one loop; they differ in which position list is the goal and in whether
 * elements first jump to their start. Enabling replays the opening slide when RunWhenEnabled is
 * set, and disabling pauses the tweens.
 */
#include "utilities/AssignMultiplePosition.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace utilities {
namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void AssignMultiplePosition::OnEnable() {
    if (!ObjToPosition.empty() && RunWhenEnabled) AssignPosition();
}

void AssignMultiplePosition::OnDisable() {
    for (const auto& element : ObjToPosition) engine::TweenManager::Get().Pause(element.get());
}

void AssignMultiplePosition::AssignPosition() { Slide(true, PositionsEnd); }

void AssignMultiplePosition::CloseEverything() { Slide(false, PositionsStart); }

std::size_t AssignMultiplePosition::Count() const {
    // The shortest list sets the limit: with 5 elements, 4 starts and 3 ends, the first 3 move.
    return std::min({ObjToPosition.size(), PositionsStart.size(), PositionsEnd.size()});
}

void AssignMultiplePosition::Slide(bool fromStart, const std::vector<engine::Vector3>& to) {
    float delay = initialDelay;
    // The delay grows even when a missing element is skipped, so the others keep their slots: with
    // initialDelay 0.1 and DelayFactor 0.05, index 2 starts at 0.2 s.
    for (std::size_t i = 0; i < Count(); ++i, delay += DelayFactor) {
        engine::RectTransform* element = ObjToPosition[i].get();
        if (!element) continue;
        // Holds an earlier slide still so that it does not compete with the new one.
        engine::TweenManager::Get().Pause(element);
        if (fromStart) element->anchoredPosition = Flat(PositionsStart[i]);
        engine::Tween::AnchorPos(*element, Flat(to[i]), speed).SetEase(SpeedType).SetDelay(delay);
    }
}

}  // namespace utilities
