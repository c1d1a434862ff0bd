#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips from an object. Playback advances with unscaled time (a paused
// game's menu music keeps playing) and holds while the listener is paused,
// unless the source ignores the listener's pause. A non-looping clip ends
// after its length. Only a live source sounds: Play on a disabled or inactive
// one does nothing, and disabling stops it; playOnAwake plays on every enable.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback rate; 1 = as recorded
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

    // Restarts `clip` from the beginning.
    void Play();
    // Plays over whatever is playing, without touching `clip`.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
    // Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // The clip or a one-shot is sounding (false while paused by Pause).
    bool isPlaying() const;
    // Playback position in the clip, seconds.
    float time() const { return position_; }
    float EffectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class AudioListener;

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float remaining;  // seconds
    };

    bool sounding() const { return playing_ || !oneShots_.empty(); }
    bool heldByListener() const;
    void Advance(float seconds);
    void SyncVolume();
    void ListenerPauseChanged();

    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0;
    float sentVolume_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
