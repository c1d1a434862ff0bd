#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Keeps every call as an event, for tests and headless runs.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, PlayOneShot, Stop, Pause, Resume, SetVolume, ListenerChanged };

    struct Event {
        Kind kind;
        std::string sourceObjectName;  // empty for ListenerChanged
        std::string clipName;          // Play and PlayOneShot only
        float volume = 0;              // Play, PlayOneShot, SetVolume, ListenerChanged
        bool paused = false;           // ListenerChanged only
    };

    void Play(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Resume(const AudioSource& source) override;
    void SetVolume(const AudioSource& source, float volume) override;
    void ListenerChanged(float volume, bool paused) override;

    const std::vector<Event>& events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    void Record(Kind kind, const AudioSource& source, float volume = 0);

    std::vector<Event> events_;
};

}  // namespace engine
