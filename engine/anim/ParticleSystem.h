#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class ParticleKind { Confetti, Stars, Smoke };

// A burst of particles the renderer draws (confetti, stars, smoke). The engine
// only keeps its clock: Play starts it over, and unless it loops it stops by
// itself after `duration` seconds of scaled time.
class ParticleSystem : public Component {
public:
    float duration = 1;  // seconds
    bool loop = false;
    ParticleKind kind = ParticleKind::Confetti;
    Color color = Color::white();

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Seconds since the last Play, for the renderer's animation.
    float time() const { return time_; }
    // How many times Play was called.
    int playCount() const { return playCount_; }

    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
