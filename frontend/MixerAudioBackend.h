#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

struct Mix_Chunk;

namespace engine {
class AudioSource;
}

namespace frontend {

// Plays the sources through SDL_mixer with clips synthesized on first use.
// Each source's sound is one or more mixer channels at its effective volume
// (source × listener × mute, worked out by the engine), paused and resumed
// with it. A looping clip follows its source's pitch: every frame (LateStep)
// a pitch that moved to another step swaps in the clip made at that pitch.
// When no audio device opens, every call does nothing: the game runs silent.
class MixerAudioBackend : public engine::AudioBackend, public engine::FrameSystem {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;

    bool open() const { return open_; }

    void Play(const engine::AudioSource& source, const engine::AudioClip& clip, bool oneShot, float volume) override;
    void Stop(const engine::AudioSource& source) override;
    void Pause(const engine::AudioSource& source) override;
    void Resume(const engine::AudioSource& source) override;
    void SetVolume(const engine::AudioSource& source, float volume) override;
    void ListenerChanged(float volume, bool paused) override;
    void LateStep() override;

private:
    struct Sound {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        const engine::AudioSource* source;
        engine::Ref<const engine::AudioSource> alive;
        int channel;
        std::string clip;
        float seconds;
        int pitchStep;
        bool looping;
        float volume;
    };

    Mix_Chunk* ChunkFor(const std::string& clip, float seconds, int pitchStep);
    void ForgetFinished();
    template <class Action>
    void ForEachChannel(const engine::AudioSource& source, Action action);

    bool open_ = false;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::map<std::pair<std::string, int>, std::unique_ptr<Sound>> sounds_;
    std::vector<Voice> voices_;
};

}  // namespace frontend
