#pragma once

#include <array>
#include <cstddef>

namespace frontend {

// How much of the canvas's resolution the window draws at, so that a slow
// (software) GPU still holds the frame rate: the world is drawn into fewer
// pixels and stretched onto the window. Each run of frames is judged by its
// median cost, the present included (a scene load's one long frame does not
// count): over the budget, one step down; back up one step when the cost,
// grown by the extra pixels of that step, would still fit with room to
// spare. Since much of a frame does not shrink with the world's pixels (the
// UI, the present), that guess is pessimistic: a scale below full also tries
// a step up now and then, and stays there when it held, waiting twice as long
// before the next try when it did not. A step down that did not make frames
// cheaper (the stretch onto the window can cost more than the pixels saved)
// is undone, and the scale stays at or above it until Forget. A fast GPU
// stays at full resolution.
class RenderScale {
public:
    static constexpr std::array<float, 3> kSteps{1.0f, 0.7f, 0.5f};
    static constexpr std::size_t kJudgedFrames = 30;
    // The share of the budget a step up must be expected to stay within.
    static constexpr double kRoomToGrow = 0.8;
    // Runs between tries of a step up the guess does not allow, at first and at most.
    static constexpr std::size_t kFirstTryRuns = 10;
    static constexpr std::size_t kLongestTryRuns = 160;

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
    std::size_t tryRuns_ = kFirstTryRuns;
    std::size_t runsSinceTry_ = 0;
    bool trying_ = false;
    std::array<double, kJudgedFrames> frames_{};
    std::size_t count_ = 0;
};

}  // namespace frontend
