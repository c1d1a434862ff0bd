#include "frontend/RenderScale.h"

#include <algorithm>

namespace frontend {

bool RenderScale::Record(double seconds) {
    frames_[count_++] = seconds;
    if (count_ < kJudgedFrames) return false;
    count_ = 0;
    const auto middle = frames_.begin() + kJudgedFrames / 2;
    std::nth_element(frames_.begin(), middle, frames_.end());
    const double median = *middle;
    if (median > budget_ && step_ + 1 < kSteps.size()) {
        ++step_;
        return true;
    }
    if (step_ == 0) return false;
    const double growth = kSteps[step_ - 1] / kSteps[step_];
    if (median * growth * growth > budget_ * kRoomToGrow) return false;
    --step_;
    return true;
}

}  // namespace frontend
