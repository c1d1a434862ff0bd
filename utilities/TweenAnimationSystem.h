#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace utilities {

// Moves, turns and scales its own object to set end values, each part with
// its own switch, duration, ease, delay and loops; a scene's idle bobbing,
// pulsing and spinning without code of its own.
class TweenAnimationSystem : public engine::Component {
public:
    static constexpr int kForever = -1;  // a loop count

    engine::Vector3 Movement = engine::Vector3::zero();
    engine::Vector3 Rotation_ = engine::Vector3::zero();  // degrees
    engine::Vector3 Scale = engine::Vector3::zero();
    engine::Ease easePosition = engine::Ease::Linear;
    bool playWhenEnabled = true;

    bool enablePositionAnimation = false;
    bool localPosition = false;
    float positionSpeed = 1;  // seconds
    int positionLoop = 0;
    engine::LoopType positionLoopType = engine::LoopType::Yoyo;
    float positionDelay = 0;

    bool enableRotationAnimation = false;
    engine::Ease easeRotation = engine::Ease::Linear;
    bool localRotation = false;
    int rotationLoop = 0;
    float rotationSpeed = 1;  // seconds
    engine::LoopType rotationLoopType = engine::LoopType::Yoyo;
    float rotationDelay = 0;

    bool enableScaleAnimation = false;
    engine::Ease easeScale = engine::Ease::Linear;
    engine::LoopType scaleLoopType = engine::LoopType::Yoyo;
    float scaleDelay = 0;
    float scaleSpeed = 1;  // seconds
    int scaleLoop = 0;
    // Runs on real time, for a panel shown while the game's time stands still.
    bool ignoreTimeScale = false;

    void OnEnable() override;
    // Also runs when the object is destroyed, which disables it first.
    void OnDisable() override { StopAnimation(); }

    void PlayAnimation();
    void StopAnimation();
};

}  // namespace utilities
