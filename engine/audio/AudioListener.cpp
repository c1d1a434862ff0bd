/*
 * Keeps the master volume and global pause and passes a change first to the backend, then to each
 * registered source, which reads the new value back through Get(). Setting a value equal to the
 * stored one sends nothing. Sources are held as plain pointers, so one must unregister before it
 * dies.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Clamp01.h"
#include "engine/core/Engine.h"

namespace engine {

AudioListener::AudioListener() {
    // recording_ only points into the object backend_ owns, so it is taken before the move empties
    // the local pointer.
    auto recording = std::make_unique<RecordingAudioBackend>();
    recording_ = recording.get();
    backend_ = std::move(recording);
}

AudioListener::~AudioListener() = default;

AudioListener& AudioListener::Get() { return Engine::Current().audio(); }

void AudioListener::SetVolume(float value) {
    const float clamped = Clamp01(value);
    if (clamped == volume_) return;
    volume_ = clamped;
    Notify();
    for (auto* source : sources_) source->SyncVolume();
}

void AudioListener::SetPause(bool value) {
    if (value == pause_) return;
    pause_ = value;
    Notify();
    for (auto* source : sources_) source->ListenerPauseChanged();
}

void AudioListener::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // The cast gives null for other backend types, so recording_ can't keep pointing at the
    // backend destroyed by the next line.
    recording_ = dynamic_cast<RecordingAudioBackend*>(backend.get());
    backend_ = std::move(backend);
}

void AudioListener::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioListener::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioListener::Notify() { backend_->ListenerChanged(volume_, pause_); }

}  // namespace engine
