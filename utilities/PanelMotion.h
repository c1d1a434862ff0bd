#pragma once

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace utilities {

class AssignMultiplePosition;
class AssignMultipleScaleOnStart;
class TweenAnimationSystem;

// The game's one set of panel motions, put on a panel by its builder: each
// runs whenever the panel opens and is over well inside half a second, so
// the player never waits on it.
class PanelMotion {
public:
    static constexpr float kSeconds = 0.25f;
    static constexpr float kStagger = 0.05f;
    static constexpr float kPopFrom = 0.6f;  // of full size
    static constexpr float kPulseSeconds = 0.6f;
    static constexpr float kPulseScale = 1.08f;
    static constexpr engine::Ease kPopEase = engine::Ease::OutBack;
    static constexpr engine::Ease kSlideEase = engine::Ease::OutCubic;

    // Each object grows to full size from kPopFrom, one after another.
    static AssignMultipleScaleOnStart& PopIn(engine::GameObject& panel, const std::vector<engine::Transform*>& objects);
    // Each element slides from `offset` away to where the builder put it, one after another.
    static AssignMultiplePosition& SlideIn(engine::GameObject& panel,
                                           const std::vector<engine::RectTransform*>& elements, engine::Vector2 offset);
    // A button that breathes while it shows, also on a panel shown with time stopped.
    static TweenAnimationSystem& Pulse(engine::GameObject& button);
};

}  // namespace utilities
