#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

// A named, timed set of keyframed tracks on transforms, played by an Animator.
// Each track drives one local property of one transform; values between keys
// are linear, and before the first / after the last key they hold.
struct AnimationClip {
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };

    struct Key {
        float time = 0;  // seconds from the clip's start
        Vector3 value;   // metres, degrees or scale factors, by property
    };

    struct Track {
        Ref<Transform> target;  // a destroyed target is skipped
        Property property = Property::LocalPosition;
        std::vector<Key> keys;  // sorted by time when the clip is added
    };

    std::string name;
    float duration = 1;  // seconds
    bool loop = false;   // a spinning coin loops; a pop-in plays once
    std::vector<Track> tracks;
};

}  // namespace engine
