/*
 * Advances the clocks frame by frame; after BeginFrame the caller repeats NextFixedStep until it
 * returns false, so fixed time catches up in whole steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Time& Time::Get() { return Engine::Current().time(); }

void Time::BeginFrame(double realDelta) {
    ++frameCount_;
    realtime_ += realDelta;
    unscaledTime_ += realDelta;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    // The cap comes before the scale: a 2 s stall at scale 0.5 adds about 0.167 s.
    deltaTime_ = static_cast<float>(std::min(realDelta, kMaximumDeltaTime) * timeScale_);
    time_ += deltaTime_;
}

bool Time::NextFixedStep() {
    // Small tolerance so 0.02 s steps line up with 1/60 s frames despite rounding.
    constexpr double kEpsilon = 1e-9;
    if (fixedTime_ + kFixedDeltaTime > time_ + kEpsilon) return false;
    fixedTime_ += kFixedDeltaTime;
    return true;
}

void Time::AdvanceRealtimeOnly(double realDelta) {
    ++frameCount_;
    realtime_ += realDelta;
    unscaledTime_ += realDelta;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    // time_ stays put, so no fixed steps become owed meanwhile.
    deltaTime_ = 0;
}

}  // namespace engine
