/*
 * Starts up to three separate tweens on the object's transform, one per enabled part, so position,
 * rotation and scale can run together with their own timing. Enabling the component starts them if
 * playWhenEnabled is set, and disabling it pauses them through the transform they target.
 */
#include "utilities/TweenAnimationSystem.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"

namespace utilities {

void TweenAnimationSystem::OnEnable() {
    if (playWhenEnabled) PlayAnimation();
}

void TweenAnimationSystem::PlayAnimation() {
    engine::Transform& object = transform();
    if (enablePositionAnimation) {
        auto move = localPosition ? engine::Tween::LocalMove(object, Movement, positionSpeed)
                                  : engine::Tween::Move(object, Movement, positionSpeed);
        move.SetUpdate(ignoreTimeScale)
            .SetEase(easePosition)
            .SetLoops(positionLoop, positionLoopType)
            .SetDelay(positionDelay);
    }
    if (enableRotationAnimation) {
        auto turn = localRotation ? engine::Tween::LocalRotate(object, Rotation_, rotationSpeed)
                                  : engine::Tween::Rotate(object, Rotation_, rotationSpeed);
        turn.SetUpdate(ignoreTimeScale)
            .SetEase(easeRotation)
            .SetLoops(rotationLoop, rotationLoopType)
            .SetDelay(rotationDelay);
    }
    if (enableScaleAnimation) {
        // Scale is the end value and defaults to zero, so switching this part on without setting
        // it shrinks the object to nothing.
        engine::Tween::Scale(object, Scale, scaleSpeed)
            .SetUpdate(ignoreTimeScale)
            .SetEase(easeScale)
            .SetLoops(scaleLoop, scaleLoopType)
            .SetDelay(scaleDelay);
    }
}

void TweenAnimationSystem::StopAnimation() { engine::TweenManager::Get().Pause(&transform()); }

}  // namespace utilities
