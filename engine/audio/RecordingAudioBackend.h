#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Keeps every call as an event, for tests and headless runs. A source whose
// volume is set again before anything else happens to it (an engine sound
// following the throttle every frame) keeps one SetVolume event holding the
// latest volume, so a long headless drive does not grow the record.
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
    void Clear() {
        events_.clear();
        lastEventOf_.clear();
    }

private:
    void Record(Kind kind, const AudioSource& source, float volume = 0);
    void Append(const AudioSource& source, Event event);

    std::vector<Event> events_;
    // Each source's latest event, by its place in events_.
    std::unordered_map<const AudioSource*, std::size_t> lastEventOf_;
};

}  // namespace engine
