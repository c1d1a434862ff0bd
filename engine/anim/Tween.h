#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Object;
class Transform;

// How a tween with several loops starts each loop again: from the start value
// (Restart), back and forth (Yoyo), or continuing from where the last loop
// ended by the same change (Incremental: +90° turns keep turning).
enum class LoopType { Restart, Yoyo, Incremental };

// A safe handle to a tween run by the TweenManager. Tweens animate one value
// of a target from the value it has when the tween starts (after its delay)
// to an end value. Every call on a handle whose tween has ended (completed,
// killed, or its target destroyed) does nothing, so handles may be kept.
// Defaults: ease OutQuad, no delay, one loop, scaled time.
class Tween {
public:
    Tween() = default;

    // World position, local position and local scale of a transform.
    static Tween Move(Transform& transform, Vector3 end, float durationSeconds);
    static Tween LocalMove(Transform& transform, Vector3 end, float durationSeconds);
    static Tween Scale(Transform& transform, Vector3 end, float durationSeconds);
    // Rotations take the shortest way; Back and Elastic do not overshoot them.
    static Tween Rotate(Transform& transform, Vector3 endEulerDegrees, float durationSeconds);
    static Tween LocalRotate(Transform& transform, Vector3 endEulerDegrees, float durationSeconds);
    static Tween RotateQuaternion(Transform& transform, Quaternion end, float durationSeconds);
    static Tween LocalRotateQuaternion(Transform& transform, Quaternion end, float durationSeconds);
    // Any value reached through a getter and a setter (a fill amount, a volume,
    // a colour, a UI position). `owner` is the object the tween belongs to: it
    // ends silently when the owner is destroyed, so the accessors must only
    // touch what lives as long as the owner.
    static Tween Float(Object& owner, std::function<float()> get, std::function<void(float)> set, float end,
                       float durationSeconds);
    static Tween ColorTo(Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                         float durationSeconds);
    static Tween Vector2To(Object& owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                           float durationSeconds);
    // A UI rect's anchored position (canvas pixels); any type with a public
    // Vector2 `anchoredPosition` field.
    template <class Rect>
    static Tween AnchorPos(Rect& rect, Vector2 end, float durationSeconds) {
        return Vector2To(
            rect, [&rect] { return rect.anchoredPosition; }, [&rect](Vector2 value) { rect.anchoredPosition = value; },
            end, durationSeconds);
    }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count: total plays; -1 plays forever. 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens run on unscaled time, so they keep going while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // Called once, after the last loop (or on Kill(true)); not when the target dies.
    Tween& OnComplete(std::function<void()> callback);
    Tween& Pause();
    Tween& Play();
    // complete: jump to the end value of the last loop and call OnComplete.
    void Kill(bool complete = false);

    bool active() const;
    bool isPlaying() const;

private:
    friend class TweenManager;
    explicit Tween(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace engine
