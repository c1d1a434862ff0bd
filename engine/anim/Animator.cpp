/*
 * Turns parameter changes into clip playback and writes the sampled clip to its transforms. Bool
 * and integer changes start a bound clip at once, while triggers wait in a set until Update. Both
 * go through Play, which only records the clip's name and resets the clock. Advance then moves
 * that clock and applies every track, so a newly played clip shows its first pose at the next
 * Advance.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr const char* kTag = "Animator";

// Needs at least one key, sorted by time. The two early returns leave a time strictly inside the
// range, so a key exists on both sides of it. With keys at 0 and 2 seconds, time 0.5 gives
// fraction 0.25.
Vector3 Sample(const std::vector<AnimationClip::Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const AnimationClip::Key& key) { return t < key.time; });
    const auto before = std::prev(after);
    const float span = after->time - before->time;
    const float fraction = span > 0 ? (time - before->time) / span : 1;
    return Vector3::Lerp(before->value, after->value, fraction);
}

void Apply(const AnimationClip::Track& track, float time) {
    Transform* target = track.target.get();
    if (!target || track.keys.empty()) return;
    const Vector3 value = Sample(track.keys, time);
    switch (track.property) {
        case AnimationClip::Property::LocalPosition: target->SetLocalPosition(value); break;
        // Angles are blended as plain numbers before conversion, so keys of 0 and 360 degrees make
        // a full turn.
        case AnimationClip::Property::LocalEulerAngles: target->SetLocalRotation(Quaternion::Euler(value)); break;
        case AnimationClip::Property::LocalScale: target->SetLocalScale(value); break;
    }
}

}  // namespace

void Animator::SetBool(const std::string& name, bool value) {
    // A bool never set reads false, so a first SetBool to false is no change and plays nothing.
    const bool changed = GetBool(name) != value;
    bools_[name] = value;
    if (changed) PlayBound(boolBindings_, name, value ? 1 : 0);
}

void Animator::SetInteger(const std::string& name, int value) {
    const bool changed = GetInteger(name) != value;
    ints_[name] = value;
    if (changed) PlayBound(intBindings_, name, value);
}

// If several bindings match, each Play replaces the one before and the last bound wins.
void Animator::PlayBound(const std::vector<Binding>& bindings, const std::string& name, int value) {
    for (const auto& binding : bindings)
        if (binding.parameter == name && binding.value == value) Play(binding.clip);
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = ints_.find(name);
    return found == ints_.end() ? 0 : found->second;
}

void Animator::AddClip(AnimationClip clip) {
    // Sample's binary search needs sorted keys. The stable sort keeps keys of equal time in the
    // order given, which makes a jump at that time.
    for (auto& track : clip.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    const auto same = std::find_if(clips_.begin(), clips_.end(),
                                   [&clip](const AnimationClip& c) { return c.name == clip.name; });
    // Replacing the clip that is playing does not reset the clock: the new one carries on from the
    // same time.
    if (same != clips_.end()) {
        *same = std::move(clip);
        return;
    }
    clips_.push_back(std::move(clip));
}

void Animator::BindTrigger(const std::string& trigger, const std::string& clipName) {
    // A trigger has one clip, the last bound, whereas bool and integer bindings add up.
    triggerClips_[trigger] = clipName;
}

void Animator::BindBool(const std::string& parameter, bool value, const std::string& clipName) {
    boolBindings_.push_back({parameter, value ? 1 : 0, clipName});
}

void Animator::BindInteger(const std::string& parameter, int value, const std::string& clipName) {
    intBindings_.push_back({parameter, value, clipName});
}

void Animator::Play(const std::string& clipName) {
    if (!Find(clipName)) {
        Log::Tagged(kTag, "no clip named " + clipName + " on " + gameObject().name());
        return;
    }
    current_ = clipName;
    time_ = 0;
    playing_ = true;
}

void Animator::Update() {
    const Time& clock = Time::Get();
    // Triggers go first, so a clip they start already advances in this update.
    FireTriggers();
    Advance(unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

const AnimationClip* Animator::Find(const std::string& clipName) const {
    const auto found = std::find_if(clips_.begin(), clips_.end(),
                                    [&clipName](const AnimationClip& c) { return c.name == clipName; });
    return found == clips_.end() ? nullptr : &*found;
}

// The set is walked in name order, so of several bound triggers pending together, the last by name
// decides the clip. All of those are consumed, even when the clip is unknown.
void Animator::FireTriggers() {
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        const auto bound = triggerClips_.find(*it);
        if (bound == triggerClips_.end()) {
            ++it;
            continue;
        }
        Play(bound->second);
        it = triggers_.erase(it);
    }
}

void Animator::Advance(float dt) {
    if (!playing_) return;
    // Found for sure: playing_ is set only after Play has found the name, and clips are replaced
    // but not removed.
    const AnimationClip* clip = Find(current_);
    time_ += dt;
    if (time_ >= clip->duration) {
        // With duration 2, a clock reaching 2.2 wraps to 0.2 when looping; otherwise it holds at 2
        // and the last pose is still applied below. A zero duration cannot wrap, since fmod by
        // zero is not a number.
        const bool wraps = clip->loop && clip->duration > 0;
        time_ = wraps ? std::fmod(time_, clip->duration) : clip->duration;
        playing_ = wraps;
    }
    for (const auto& track : clip->tracks) Apply(track, time_);
}

}  // namespace engine
