/*
 * Play restarts the clock even mid-burst; Update advances it until a non-looping burst reaches its
 * duration.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    ++playCount_;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::Get().deltaTime();
    if (!loop && time_ >= duration) playing_ = false;
}

}  // namespace engine
