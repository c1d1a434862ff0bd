/*
 * Turns backend calls into a list of events. Play, Stop, Pause and Resume append, while SetVolume
 * may rewrite the source's latest event instead. That relies on lastEventOf_ holding indices into
 * events_, so both must grow and be cleared together.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {

void RecordingAudioBackend::Play(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) {
    Append(source, {oneShot ? Kind::PlayOneShot : Kind::Play, source.gameObject().name(), clip.name, volume});
}

void RecordingAudioBackend::Stop(const AudioSource& source) { Record(Kind::Stop, source); }

void RecordingAudioBackend::Pause(const AudioSource& source) { Record(Kind::Pause, source); }

void RecordingAudioBackend::Resume(const AudioSource& source) { Record(Kind::Resume, source); }

void RecordingAudioBackend::SetVolume(const AudioSource& source, float volume) {
    const auto last = lastEventOf_.find(&source);
    if (last != lastEventOf_.end()) {
        Event& event = events_[last->second];
        // The name guards against another source born at the same address.
        if (event.kind == Kind::SetVolume && event.sourceObjectName == source.gameObject().name()) {
            // After SetVolume 0.4, a following 0.6 overwrites the 0.4; had a Pause come between
            // them, both would be kept.
            event.volume = volume;
            return;
        }
    }
    Record(Kind::SetVolume, source, volume);
}

void RecordingAudioBackend::ListenerChanged(float volume, bool paused) {
    // Not entered in lastEventOf_, so a listener change between two volume changes of a source
    // doesn't stop them merging.
    events_.push_back({Kind::ListenerChanged, {}, {}, volume, paused});
}

void RecordingAudioBackend::Record(Kind kind, const AudioSource& source, float volume) {
    Append(source, {kind, source.gameObject().name(), {}, volume});
}

void RecordingAudioBackend::Append(const AudioSource& source, Event event) {
    // The size before the push is the index the new event gets.
    lastEventOf_.insert_or_assign(&source, events_.size());
    events_.push_back(std::move(event));
}

}  // namespace engine
