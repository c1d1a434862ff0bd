#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

// Runs every tween once a frame, after LateUpdate, in the order they were
// created. A tween whose target has been destroyed ends without touching it
// and without its OnComplete. Ended tweens are dropped at the end of the step.
class TweenManager : public FrameSystem {
public:
    // How a tween reads and writes its value: capture the start value when the
    // tween starts, apply an eased fraction (0 = start, 1 = end; may overshoot),
    // and shift start and end by one loop's change for Incremental loops.
    struct Channel {
        std::function<void()> capture;
        std::function<void(float)> apply;
        std::function<void()> nextLoop;
    };

    TweenManager() = default;
    static TweenManager& Get();

    // Starts a tween of `target` (its key for Kill / Pause / IsTweening).
    Tween Add(Object& target, Channel channel, float durationSeconds);

    // By target; a null target does nothing.
    void Kill(const Object* target, bool complete = false);
    void Pause(const Object* target);
    void Play(const Object* target);
    bool IsTweening(const Object* target) const;
    void KillAll(bool complete = false);
    // Tweens still running or paused.
    int count() const;

    void LateStep() override;

private:
    friend class Tween;

    struct Running {
        std::uint64_t id = 0;
        Ref<Object> target;
        const Object* key = nullptr;
        Channel channel;
        float duration = 0;
        float delay = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        std::function<void()> onComplete;
        bool paused = false;
        bool started = false;
        bool ended = false;
        float elapsed = 0;
        int completedLoops = 0;

        bool live() const { return !ended && target; }
        bool IsLastLoop() const { return loops >= 0 && completedLoops + 1 >= loops; }
    };

    Running* Find(std::uint64_t id) const;
    template <class Action>
    void ForEachOf(const Object* target, Action action);
    void Advance(Running& tween, float dt);
    void StartIfPending(Running& tween);
    void ApplyAt(Running& tween, float loopFraction);
    void JumpToEnd(Running& tween);
    void End(Running& tween, bool complete);

    std::vector<std::unique_ptr<Running>> tweens_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
