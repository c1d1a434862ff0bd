/*
 * Tracks what a source is playing and tells the listener's backend about it. Play and PlayOneShot
 * start sounds, and Update then resends a changed volume and counts playback time forward until
 * clips and one-shots run out. A source can be held by its own pause or by the listener's, and the
 * backend hears Pause or Resume only when the combined result changes. The code relies on OnEnable
 * registering the source, since that is how listener changes reach it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Clamp01.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) return;
    UnPause();
    playing_ = true;
    position_ = 0;
    sentVolume_ = EffectiveVolume();
    AudioBackend& backend = AudioListener::Get().backend();
    backend.Play(*this, *clip, false, sentVolume_);
    // The backend has just started the clip, so a listener pause already in force has to be sent
    // again for this source.
    if (heldByListener()) backend.Pause(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!isActiveAndEnabled() || !shot) return;
    sentVolume_ = EffectiveVolume();
    AudioBackend& backend = AudioListener::Get().backend();
    backend.Play(*this, *shot, true, sentVolume_ * volumeScale);
    if (paused_ || heldByListener()) backend.Pause(*this);
    // Read before the push, because the braces are evaluated left to right and the move empties
    // shot first.
    const float length = shot->length;
    oneShots_.push_back({std::move(shot), length});
}

void AudioSource::Stop() {
    // Taken before the state is cleared; afterwards sounding() is false and the backend would
    // never be told to stop.
    const bool wasSounding = sounding();
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
    if (wasSounding) AudioListener::Get().backend().Stop(*this);
}

void AudioSource::Pause() {
    if (!sounding() || paused_) return;
    paused_ = true;
    if (!heldByListener()) AudioListener::Get().backend().Pause(*this);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Under a listener pause nothing is sent; ListenerPauseChanged resumes the source once that
    // pause ends.
    if (!heldByListener()) AudioListener::Get().backend().Resume(*this);
}

bool AudioSource::isPlaying() const { return sounding() && !paused_; }

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    const float listener = ignoreListenerVolume ? 1 : AudioListener::Get().volume();
    return Clamp01(volume) * listener;
}

void AudioSource::OnEnable() {
    AudioListener::Get().Register(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioListener::Get().Unregister(*this);
}

void AudioSource::Update() {
    SyncVolume();
    if (paused_ || heldByListener()) return;
    Advance(Time::Get().unscaledDeltaTime());
}

bool AudioSource::heldByListener() const { return !ignoreListenerPause && AudioListener::Get().pause(); }

void AudioSource::Advance(float seconds) {
    if (playing_) {
        const float length = clip ? clip->length : 0;
        position_ += seconds;
        if (loop && length > 0) {
            // Keeps the overshoot so the loop stays in time: at 1.9 s of a 2 s clip, a 0.3 s step
            // lands on 0.2 s.
            position_ = std::fmod(position_, length);
        } else if (!loop && position_ >= length) {
            playing_ = false;
            position_ = 0;
        }
    }
    for (auto& shot : oneShots_) shot.remaining -= seconds;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 0; });
}

void AudioSource::SyncVolume() {
    if (!sounding()) return;
    const float effective = EffectiveVolume();
    if (effective == sentVolume_) return;
    sentVolume_ = effective;
    AudioListener::Get().backend().SetVolume(*this, effective);
}

void AudioSource::ListenerPauseChanged() {
    if (ignoreListenerPause || paused_ || !sounding()) return;
    AudioBackend& backend = AudioListener::Get().backend();
    if (AudioListener::Get().pause())
        backend.Pause(*this);
    else
        backend.Resume(*this);
}

}  // namespace engine
