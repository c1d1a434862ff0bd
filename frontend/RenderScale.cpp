/*
 * Collects frame times in runs of kJudgedFrames and moves one step along kSteps when a run's
 * median calls for it.
 */
#include "frontend/RenderScale.h"

#include <algorithm>

namespace frontend {

bool RenderScale::Record(double seconds) {
    frames_[count_++] = seconds;
    if (count_ < kJudgedFrames) return false;
    count_ = 0;
    const auto middle = frames_.begin() + kJudgedFrames / 2;
    // Puts just the middle value in its place, which is cheaper than a full sort; the order of
    // frames_ no longer matters.
    std::nth_element(frames_.begin(), middle, frames_.end());
    return Judge(*middle);
}

void RenderScale::Forget() {
    lowest_ = kSteps.size() - 1;
    beforeStepDown_ = 0;
    count_ = 0;
}

bool RenderScale::Judge(double median) {
    const double before = beforeStepDown_;
    beforeStepDown_ = 0;
    if (before > 0 && median >= before) {
        // Takes the step back and bars it, until Forget, by lowering the limit to the step
        // returned to.
        lowest_ = --step_;
        return true;
    }
    if (median > budget_) {
        if (step_ >= lowest_) return false;
        beforeStepDown_ = median;
        ++step_;
        return true;
    }
    if (step_ == 0) return false;
    const double growth = kSteps[step_ - 1] / kSteps[step_];
    // Pixels grow with the square of the scale. From 0.7 to 1.0 that is about 2.04 times, so the
    // median must be at or below some 39% of the budget.
    if (median * growth * growth > budget_ * kRoomToGrow) return false;
    --step_;
    return true;
}

}  // namespace frontend
