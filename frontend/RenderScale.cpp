/*
 * Moves an index through kSteps by the cost of recent frames. Record gathers 30 costs and passes
 * their median to Judge, which moves at most one step. After a true result the caller reads value
 * again.
 */
#include "frontend/RenderScale.h"

#include <algorithm>
#include <utility>

namespace frontend {

bool RenderScale::Record(double seconds) {
    frames_[count_++] = seconds;
    if (count_ < kJudgedFrames) return false;
    count_ = 0;
    const auto middle = frames_.begin() + kJudgedFrames / 2;
    std::nth_element(frames_.begin(), middle, frames_.end());
    return Judge(*middle);
}

void RenderScale::Forget() {
    lowest_ = kSteps.size() - 1;
    beforeStepDown_ = 0;
    count_ = 0;
    tryRuns_ = kFirstTryRuns;
    runsSinceTry_ = 0;
    trying_ = false;
}

bool RenderScale::Judge(double median) {
    const double before = beforeStepDown_;
    beforeStepDown_ = 0;
    const bool tried = std::exchange(trying_, false);
    // before is above 0 only in the run right after a step down, so step_ is at least 1 here.
    if (before > 0 && median >= before) {
        lowest_ = --step_;
        return true;
    }
    if (median > budget_) {
        // A tried step up that did not hold waits twice as long for the next try.
        if (tried) tryRuns_ = std::min(2 * tryRuns_, kLongestTryRuns);
        if (step_ >= lowest_) return false;
        beforeStepDown_ = median;
        ++step_;
        return true;
    }
    if (step_ == 0) return false;
    // From 0.7 to 1 the pixels grow about 2.04 times: with a 16 ms budget, a 6 ms median steps up
    // at once, a 10 ms one only after tryRuns_ runs.
    const double growth = kSteps[step_ - 1] / kSteps[step_];
    if (median * growth * growth > budget_ * kRoomToGrow && ++runsSinceTry_ < tryRuns_) return false;
    trying_ = median * growth * growth > budget_ * kRoomToGrow;
    runsSinceTry_ = 0;
    --step_;
    return true;
}

}  // namespace frontend
