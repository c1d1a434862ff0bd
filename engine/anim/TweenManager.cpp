/*
 * Moves tweens forward once per step and carries out every kill, pause and completion. Add stores
 * a record and hands back its id. LateStep passes each record its scaled or unscaled time through
 * Advance, which uses up the delay, captures the start value, counts loops and gives the channel
 * an eased fraction. Completion and kills both go through End, which only marks the record. Marked
 * records stay in the vector until LateStep sweeps it, so a callback that ends tweens does not
 * shift the index loops.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A zero-length tween still takes one step, and an endless one cannot spin.
constexpr float kMinimumDuration = 1e-4f;

}  // namespace

TweenManager& TweenManager::Get() { return Engine::Current().tweens(); }

Tween TweenManager::Add(Object& target, Channel channel, float durationSeconds) {
    auto tween = std::make_unique<Running>();
    // Ids start at 1, so a default handle with id 0 matches no tween.
    tween->id = nextId_++;
    tween->target = Ref<Object>(&target);
    tween->key = &target;
    tween->channel = std::move(channel);
    // The lower bound also keeps the division by duration in Advance away from zero.
    tween->duration = std::max(durationSeconds, kMinimumDuration);
    const Tween handle(tween->id);
    tweens_.push_back(std::move(tween));
    return handle;
}

TweenManager::Running* TweenManager::Find(std::uint64_t id) const {
    for (const auto& tween : tweens_)
        if (tween->id == id) return tween->live() ? tween.get() : nullptr;
    return nullptr;
}

template <class Action>
void TweenManager::ForEachOf(const Object* target, Action action) {
    if (!target) return;
    // Index loop: a completion callback may start new tweens.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The record is held by pointer, so this reference stays valid when a callback's new tween
        // makes the vector grow.
        Running& tween = *tweens_[i];
        // The key is only compared, never dereferenced. The live check rejects records of a
        // destroyed object whose address a new one has taken.
        if (tween.key == target && tween.live()) action(tween);
    }
}

void TweenManager::Kill(const Object* target, bool complete) {
    ForEachOf(target, [this, complete](Running& tween) { End(tween, complete); });
}

void TweenManager::Pause(const Object* target) {
    ForEachOf(target, [](Running& tween) { tween.paused = true; });
}

void TweenManager::Play(const Object* target) {
    ForEachOf(target, [](Running& tween) { tween.paused = false; });
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& tween) { return tween->key == target && tween->live(); });
}

void TweenManager::KillAll(bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i)
        if (tweens_[i]->live()) End(*tweens_[i], complete);
}

int TweenManager::count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->live(); }));
}

void TweenManager::LateStep() {
    const Time& time = Time::Get();
    const float scaled = time.deltaTime();
    const float unscaled = time.unscaledDeltaTime();
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Running& tween = *tweens_[i];
        Advance(tween, tween.unscaled ? unscaled : scaled);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->live(); });
}

void TweenManager::Advance(Running& tween, float dt) {
    if (!tween.live() || tween.paused) return;
    if (tween.delay > 0) {
        tween.delay -= dt;
        if (tween.delay > 0) return;
        // Time left over from the delay goes into the tween: a delay of 0.5 s and a step of 0.75 s
        // start it 0.25 s in.
        dt = -tween.delay;
        tween.delay = 0;
    }
    StartIfPending(tween);
    tween.elapsed += dt;
    // One long step may finish several loops. With a duration of 1, three loops and 2.25 s
    // elapsed, two loops are counted and the third stands at 0.25.
    while (tween.elapsed >= tween.duration) {
        if (tween.IsLastLoop()) {
            End(tween, true);
            return;
        }
        tween.elapsed -= tween.duration;
        ++tween.completedLoops;
        if (tween.loopType == LoopType::Incremental) tween.channel.nextLoop();
    }
    ApplyAt(tween, tween.elapsed / tween.duration);
}

void TweenManager::StartIfPending(Running& tween) {
    if (tween.started) return;
    tween.started = true;
    tween.channel.capture();
}

void TweenManager::ApplyAt(Running& tween, float loopFraction) {
    // Odd Yoyo loops mirror the fraction before easing: 0.25 into the second loop evaluates the
    // ease at 0.75.
    const bool backwards = tween.loopType == LoopType::Yoyo && tween.completedLoops % 2 == 1;
    tween.channel.apply(Evaluate(tween.ease, backwards ? 1 - loopFraction : loopFraction));
}

void TweenManager::JumpToEnd(Running& tween) {
    StartIfPending(tween);
    // An endless tween ends with the loop it is in.
    const int lastLoop = tween.loops < 0 ? tween.completedLoops : tween.loops - 1;
    // Skipped loops still shift an Incremental channel. Three loops completed during the first
    // call nextLoop twice, then apply the end of the third.
    for (; tween.completedLoops < lastLoop; ++tween.completedLoops)
        if (tween.loopType == LoopType::Incremental) tween.channel.nextLoop();
    ApplyAt(tween, 1);
}

void TweenManager::End(Running& tween, bool complete) {
    if (!tween.live()) return;
    if (complete) JumpToEnd(tween);
    // Set before the callback runs, so a nested kill finds the tween no longer live and returns.
    tween.ended = true;
    if (!complete || !tween.onComplete) return;
    // Moved out first: the callback may start tweens or kill this one again.
    const auto callback = std::move(tween.onComplete);
    callback();
}

}  // namespace engine
