#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {

void RecordingAudioBackend::Play(const AudioSource& source, const AudioClip& clip, bool oneShot,
                                 float volume) {
    events_.push_back({oneShot ? Kind::PlayOneShot : Kind::Play, source.gameObject().name(), clip.name, volume});
}

void RecordingAudioBackend::Stop(const AudioSource& source) { Record(Kind::Stop, source); }

void RecordingAudioBackend::Pause(const AudioSource& source) { Record(Kind::Pause, source); }

void RecordingAudioBackend::Resume(const AudioSource& source) { Record(Kind::Resume, source); }

void RecordingAudioBackend::SetVolume(const AudioSource& source, float volume) {
    Record(Kind::SetVolume, source, volume);
}

void RecordingAudioBackend::ListenerChanged(float volume, bool paused) {
    events_.push_back({Kind::ListenerChanged, {}, {}, volume, paused});
}

void RecordingAudioBackend::Record(Kind kind, const AudioSource& source, float volume) {
    events_.push_back({kind, source.gameObject().name(), {}, volume});
}

}  // namespace engine
