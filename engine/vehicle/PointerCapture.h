#pragma once

#include <optional>

#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

// Follows the one finger that went down on a control's rectangle until it
// lifts, so a drag that leaves the control keeps steering it.
class PointerCapture {
public:
    // The captured finger's position this frame, capturing a finger that just
    // touched `area`; empty while no finger holds the control.
    std::optional<Vector2> Track(const RectTransform& area);
    bool held() const { return finger_ != kNone; }

private:
    static constexpr int kNone = -1;
    int finger_ = kNone;
};

}  // namespace engine
