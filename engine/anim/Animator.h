#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays keyframed clips, chosen directly with Play or by parameters: a bound
// trigger plays its clip when the animator next updates (and is consumed); a
// bound bool or integer plays its clip as soon as it changes to the bound
// value (an integer never set reads 0, so binding 0 plays only on a return). Unbound
// triggers stay set until reset. Advances in Update, so a disabled or inactive
// animator holds its pose and its pending triggers.
class Animator : public Component {
public:
    // Advance on unscaled time (menus animating while the game is paused).
    bool unscaledTime = false;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;  // false when never set
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;  // 0 when never set
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }

    // A clip of the same name replaces the old one.
    void AddClip(AnimationClip clip);
    void BindTrigger(const std::string& trigger, const std::string& clipName);
    void BindBool(const std::string& parameter, bool value, const std::string& clipName);
    void BindInteger(const std::string& parameter, int value, const std::string& clipName);

    // Restarts the clip from its first frame; an unknown name is logged and ignored.
    void Play(const std::string& clipName);
    // The clip last played, also after it ended; empty before any.
    const std::string& currentClip() const { return current_; }
    bool isPlaying() const { return playing_; }
    float clipTime() const { return time_; }  // seconds into the current clip

    void Update() override;

private:
    struct Binding {
        std::string parameter;
        int value;
        std::string clip;
    };
    void PlayBound(const std::vector<Binding>& bindings, const std::string& name, int value);

    const AnimationClip* Find(const std::string& clipName) const;
    void FireTriggers();
    void Advance(float dt);

    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::set<std::string> triggers_;
    std::vector<AnimationClip> clips_;
    std::map<std::string, std::string> triggerClips_;
    std::vector<Binding> boolBindings_;
    std::vector<Binding> intBindings_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
