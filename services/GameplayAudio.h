#pragma once

#include <initializer_list>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/Vehicle.h"

namespace services {

// The sound switches both gameplay controllers throw when the game pauses
// and resumes: a source that may be gone, and a chosen set of the bus's
// engine clips.
class GameplayAudio {
public:
    using EngineClip = engine::Ref<engine::AudioSource> engine::Vehicle::*;

    static void Enable(const engine::Ref<engine::AudioSource>& source, bool enabled);
    // In the order given.
    static void EnableEngine(const engine::Vehicle& bus, std::initializer_list<EngineClip> clips, bool enabled);
};

}  // namespace services
