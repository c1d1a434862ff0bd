#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace driving {

// Plays the coin sound once when a scene event asks.
class CoinSoundPlayer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Src;
    std::shared_ptr<engine::AudioClip> clip;

    void PlaySound();
};

}  // namespace driving
