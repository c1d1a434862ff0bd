#pragma once

#include <cstdint>

namespace engine {

// The clocks of one run, in seconds. Scaled time advances by the frame's real
// delta times the time scale; unscaled and real time ignore the scale. Headless
// runs advance every clock by the fixed frame step, so real-time waits replay
// exactly. During FixedUpdate, deltaTime reads the fixed step.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // A frame longer than this (a stall, a breakpoint) counts as this long in scaled time.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    static Time& Get();

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    float deltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedDeltaTime) : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    double fixedTime() const { return fixedTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    // Frame loop steps.
    void BeginFrame(double realDelta);
    // True while the scaled clock owes another fixed step; advances fixedTime.
    bool NextFixedStep();
    void SetInFixedStep(bool value) { inFixedStep_ = value; }
    // Only the real clock runs (the app is in the background).
    void AdvanceRealtimeOnly(double realDelta);

private:
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0;
    double fixedTime_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
