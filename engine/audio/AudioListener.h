#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;
class RecordingAudioBackend;

// The one listener of a run (owned by the Engine): the master volume and the
// global pause every source honours unless it opts out. Changes reach the
// playing sources at once. The backend is a recording until the front-end
// plugs in a mixer.
class AudioListener {
public:
    AudioListener();
    ~AudioListener();
    static AudioListener& Get();

    float volume() const { return volume_; }
    // Clamped to 0..1. Default 1.
    void SetVolume(float value);
    bool pause() const { return pause_; }
    void SetPause(bool value);

    AudioBackend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The default recording backend, or null once another backend is set.
    RecordingAudioBackend* recording() { return recording_; }

    // Live sources register themselves (OnEnable / OnDisable).
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

private:
    void Notify();

    float volume_ = 1;
    bool pause_ = false;
    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recording_ = nullptr;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
