#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace utilities {

// Plays one of the first four horn sounds at random, over whatever is
// already sounding; the last one switched on serves every horn button.
class SoundControl : public engine::Component {
public:
    static constexpr int kHornChoices = 4;
    static constexpr float kHornSeconds = 0.6f;

    static engine::Ref<SoundControl> sndMan;

    engine::Ref<engine::AudioSource> audiosrc;
    std::vector<std::shared_ptr<engine::AudioClip>> hornsounds;
    int randomSounds = 0;

    void Awake() override;
    void playeButtonSounds();

    // The clips of the "HornSounds" folder, in order.
    static std::vector<std::shared_ptr<engine::AudioClip>> HornSounds();
};

}  // namespace utilities
