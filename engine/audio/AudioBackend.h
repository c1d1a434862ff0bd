#pragma once

namespace engine {

class AudioClip;
class AudioSource;

// Where sources send their sound: a recording in tests and headless runs, the
// mixer in the window. Sources call it only when something audible changes;
// volumes are the effective volume 0..1 (source × listener × mute).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A one-shot overlaps whatever the source plays; otherwise the source's
    // clip (re)starts from the beginning.
    virtual void Play(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) = 0;
    // Ends the clip and every one-shot of the source.
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void Resume(const AudioSource& source) = 0;
    virtual void SetVolume(const AudioSource& source, float volume) = 0;
    // Sources are paused and re-volumed one by one as well; this is the
    // listener's own state, for a master control.
    virtual void ListenerChanged(float volume, bool paused) = 0;
};

}  // namespace engine
