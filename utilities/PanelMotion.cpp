/*
 * Adds a tween component to a panel or button and fills in its timing, easing and end values from
 * the class's constants. Each method returns the new component, so a caller can still adjust it.
 */
#include "utilities/PanelMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "utilities/AssignMultiplePosition.h"
#include "utilities/AssignMultipleScaleOnStart.h"
#include "utilities/TweenAnimationSystem.h"

namespace utilities {

AssignMultipleScaleOnStart& PanelMotion::PopIn(engine::GameObject& panel,
                                               const std::vector<engine::Transform*>& objects) {
    auto& pop = panel.AddComponent<AssignMultipleScaleOnStart>();
    for (engine::Transform* object : objects) pop.ObjToScale.emplace_back(object);
    // Only x and y start small; ScaleEnd keeps its default of one, so objects finish at full size.
    pop.ScaleStart = {kPopFrom, kPopFrom, 1};
    pop.speed = kSeconds;
    // With three objects the starts fall at 0, 0.05 and 0.10 s, so the last ends at 0.35 s.
    pop.DelayFactor = kStagger;
    pop.SpeedType = kPopEase;
    pop.RunWhenEnabled = true;
    return pop;
}

AssignMultiplePosition& PanelMotion::SlideIn(engine::GameObject& panel,
                                             const std::vector<engine::RectTransform*>& elements,
                                             engine::Vector2 offset) {
    auto& slide = panel.AddComponent<AssignMultiplePosition>();
    for (engine::RectTransform* element : elements) {
        // The current position becomes the end of the slide, so elements must be laid out before
        // this call. One at (100, 40) with offset (0, -200) starts at (100, -160).
        const engine::Vector2 at = element->anchoredPosition;
        slide.ObjToPosition.emplace_back(element);
        slide.PositionsStart.push_back({at.x + offset.x, at.y + offset.y, 0});
        slide.PositionsEnd.push_back({at.x, at.y, 0});
    }
    slide.speed = kSeconds;
    slide.DelayFactor = kStagger;
    slide.SpeedType = kSlideEase;
    slide.RunWhenEnabled = true;
    return slide;
}

TweenAnimationSystem& PanelMotion::Pulse(engine::GameObject& button) {
    auto& pulse = button.AddComponent<TweenAnimationSystem>();
    pulse.enableScaleAnimation = true;
    pulse.Scale = {kPulseScale, kPulseScale, 1};
    pulse.scaleSpeed = kPulseSeconds;
    // The loop type stays at its Yoyo default, so the button grows for 0.6 s and shrinks back for
    // 0.6 s.
    pulse.scaleLoop = TweenAnimationSystem::kForever;
    pulse.easeScale = engine::Ease::InOutSine;
    pulse.ignoreTimeScale = true;
    return pulse;
}

}  // namespace utilities
