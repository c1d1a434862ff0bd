/*
 * Enabling starts one delayed scale tween per object when RunWhenEnabled is set, and disabling
 * pauses them. Each run first resets the object to ScaleStart, so a replay looks the same wherever
 * the last one stopped.
 */
#include "utilities/AssignMultipleScaleOnStart.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"

namespace utilities {

void AssignMultipleScaleOnStart::OnEnable() {
    if (!ObjToScale.empty() && RunWhenEnabled) AssignScales();
}

void AssignMultipleScaleOnStart::OnDisable() {
    for (const auto& object : ObjToScale) engine::TweenManager::Get().Pause(object.get());
}

void AssignMultipleScaleOnStart::AssignScales() {
    float delay = initialDelay;
    for (const auto& ref : ObjToScale) {
        engine::Transform* object = ref.get();
        if (object) {
            engine::TweenManager::Get().Pause(object);
            object->SetLocalScale(ScaleStart);
            engine::Tween::Scale(*object, ScaleEnd, speed).SetEase(SpeedType).SetDelay(delay);
        }
        // Added outside the null check, so a missing object leaves its gap: with DelayFactor 0.05
        // and no initial delay, the third object starts at 0.1 s either way.
        delay += DelayFactor;
    }
}

}  // namespace utilities
