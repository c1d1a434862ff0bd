/*
 * Builds tweens and edits them through light handles. Each factory wraps a getter, a setter and an
 * end value in a channel, then registers it with the TweenManager, which holds the tween's state.
 * The handle keeps only an id, and every later call looks the tween up again. Once the id is no
 * longer found, the setters do nothing but still return the handle, so chained calls stay valid.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Two loops' worth of the change: the end of the next Incremental loop.
constexpr float kNextLoopEnd = 2;

template <class T>
struct Span {
    T from;
    T to;
};

// A channel between a start captured at start time and a fixed end. `lerp`
// must not clamp, so overshooting eases and Incremental loops work.
template <class T, class Lerp>
TweenManager::Channel LerpChannel(std::function<T()> get, std::function<void(T)> set, T end, Lerp lerp) {
    // Shared, because the three functions below must see the same span; copies would leave the
    // setter with a stale start. `from` is a placeholder until the first function reads the real
    // value.
    auto span = std::make_shared<Span<T>>(Span<T>{end, end});
    // In order: capture the start, set the value for an eased fraction, and shift the span on by
    // one loop. A span from 2 to 5 becomes 5 to 8, as lerp(2, 5, 2) is 8. Both new ends are
    // computed from the old span before it is overwritten.
    return {
        [span, get = std::move(get)] { span->from = get(); },
        [span, set = std::move(set), lerp](float eased) { set(lerp(span->from, span->to, eased)); },
        [span, lerp] {
            *span = {span->to, lerp(span->from, span->to, kNextLoopEnd)};
        },
    };
}

// Like LerpChannel, but the next loop is found by composing rotations instead of by extending the
// blend to 2.
TweenManager::Channel RotationChannel(std::function<Quaternion()> get, std::function<void(Quaternion)> set,
                                      Quaternion end) {
    auto span = std::make_shared<Span<Quaternion>>(Span<Quaternion>{end, end});
    return {
        [span, get = std::move(get)] { span->from = get(); },
        [span, set = std::move(set)](float eased) { set(Quaternion::Slerp(span->from, span->to, eased)); },
        [span] {
            // The turn that takes `from` to `to`, applied once more: 0 to 90 degrees about an axis
            // is followed by 90 to 180. Normalizing keeps rounding errors from building up over
            // many loops.
            const Quaternion step = span->to * span->from.Inverse();
            *span = {span->to, (step * span->to).Normalized()};
        },
    };
}

// Deliberately unclamped: from 0 to 10, an eased value of 1.2 gives 12.
float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }

// All the factories below end here, directly or through another factory.
Tween Start(Object& target, TweenManager::Channel channel, float durationSeconds) {
    return TweenManager::Get().Add(target, std::move(channel), durationSeconds);
}

}  // namespace

Tween Tween::Move(Transform& transform, Vector3 end, float durationSeconds) {
    // The closures keep this raw pointer, so they may be called only while the transform lives.
    // The same holds for the other transform factories.
    Transform* t = &transform;
    return Start(
        transform,
        LerpChannel<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, Vector3::Lerp),
        durationSeconds);
}

// Works in the parent's space, so the end point moves along with the parent, while Move aims at a
// fixed world position.
Tween Tween::LocalMove(Transform& transform, Vector3 end, float durationSeconds) {
    Transform* t = &transform;
    return Start(transform,
                 LerpChannel<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                                      end, Vector3::Lerp),
                 durationSeconds);
}

Tween Tween::Scale(Transform& transform, Vector3 end, float durationSeconds) {
    Transform* t = &transform;
    return Start(transform,
                 LerpChannel<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
                                      Vector3::Lerp),
                 durationSeconds);
}

// The angles become a single orientation straight away, so an end of 360 degrees is the same as an
// end of 0 and makes no full turn.
Tween Tween::Rotate(Transform& transform, Vector3 endEulerDegrees, float durationSeconds) {
    return RotateQuaternion(transform, Quaternion::Euler(endEulerDegrees), durationSeconds);
}

Tween Tween::LocalRotate(Transform& transform, Vector3 endEulerDegrees, float durationSeconds) {
    return LocalRotateQuaternion(transform, Quaternion::Euler(endEulerDegrees), durationSeconds);
}

Tween Tween::RotateQuaternion(Transform& transform, Quaternion end, float durationSeconds) {
    Transform* t = &transform;
    return Start(transform,
                 RotationChannel([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end),
                 durationSeconds);
}

Tween Tween::LocalRotateQuaternion(Transform& transform, Quaternion end, float durationSeconds) {
    Transform* t = &transform;
    return Start(
        transform,
        RotationChannel([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, end),
        durationSeconds);
}

// Nothing is read here: `get` runs when the channel captures its start, and `set` for each eased
// value. Whatever the two capture must stay valid as long as the channel can call them.
Tween Tween::Float(Object& owner, std::function<float()> get, std::function<void(float)> set, float end,
                   float durationSeconds) {
    return Start(owner, LerpChannel<float>(std::move(get), std::move(set), end, LerpFloat), durationSeconds);
}

Tween Tween::ColorTo(Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                     float durationSeconds) {
    return Start(owner, LerpChannel<Color>(std::move(get), std::move(set), end, Color::Lerp), durationSeconds);
}

Tween Tween::Vector2To(Object& owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                       float durationSeconds) {
    return Start(owner, LerpChannel<Vector2>(std::move(get), std::move(set), end, Vector2::Lerp), durationSeconds);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* tween = TweenManager::Get().Find(id_)) tween->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto* tween = TweenManager::Get().Find(id_);
    // A delay has an effect only before the tween has started; negative values count as 0.
    if (tween && !tween->started) tween->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    auto* tween = TweenManager::Get().Find(id_);
    if (!tween) return *this;
    // Any negative count is stored as -1 and zero as 1: -5 gives -1, 0 gives 1 and 3 stays 3.
    tween->loops = count < 0 ? -1 : std::max(count, 1);
    tween->loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto* tween = TweenManager::Get().Find(id_)) tween->unscaled = unscaled;
    return *this;
}

// Holds one callback: a second call replaces the first.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* tween = TweenManager::Get().Find(id_)) tween->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Pause() {
    if (auto* tween = TweenManager::Get().Find(id_)) tween->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (auto* tween = TweenManager::Get().Find(id_)) tween->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    TweenManager& manager = TweenManager::Get();
    if (auto* tween = manager.Find(id_)) manager.End(*tween, complete);
}

bool Tween::active() const { return TweenManager::Get().Find(id_) != nullptr; }

// Only the pause flag is checked, so a tween still waiting out its delay counts as playing.
bool Tween::isPlaying() const {
    const auto* tween = TweenManager::Get().Find(id_);
    return tween && !tween->paused;
}

}  // namespace engine
