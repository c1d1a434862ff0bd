#pragma once

#include <array>
#include <cstddef>

namespace frontend {

// How much of the canvas's resolution the window draws at, so that a slow
// (software) GPU still holds the frame rate: the picture is drawn into fewer
// pixels and stretched onto the window. Each run of frames is judged by its
// median cost (a scene load's one long frame does not count): over the
// budget, one step down; back up one step when the cost, grown by the extra
// pixels of that step, would still fit with room to spare. A step down that
// did not make frames cheaper (the stretch onto the window can cost more
// than the pixels saved) is undone, and the scale stays at or above it until
// Forget. A fast GPU stays at full resolution.
class RenderScale {
public:
    static constexpr std::array<float, 3> kSteps{1.0f, 0.7f, 0.5f};
    static constexpr std::size_t kJudgedFrames = 30;
    // The share of the budget a step up must be expected to stay within.
    static constexpr double kRoomToGrow = 0.8;

    explicit RenderScale(double budgetSeconds) : budget_(budgetSeconds) {}

    // One frame's own work in seconds (not the wait for the next frame).
    // True when the scale changed.
    bool Record(double seconds);
    // A new scene: what was learnt of the last one's costs no longer holds.
    void Forget();
    float value() const { return kSteps[step_]; }

private:
    bool Judge(double median);

    double budget_;
    std::size_t step_ = 0;
    std::size_t lowest_ = kSteps.size() - 1;
    // The median of the last run before the latest step down, else 0.
    double beforeStepDown_ = 0;
    std::array<double, kJudgedFrames> frames_{};
    std::size_t count_ = 0;
};

}  // namespace frontend
