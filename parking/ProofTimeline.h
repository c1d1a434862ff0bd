#pragma once

#include <cstddef>
#include <vector>

#include "parking/ParkingLevel.h"

namespace parking {

// What a route's triggers change, as sample indices of its sweep: the first
// sample at which the bus's body reaches each pad.
struct ProofTimeline {
    const ParkingLevel& level;
    std::vector<std::size_t> reached;  // per trigger; the sample count when never

    bool Before(std::size_t trigger, std::size_t sample) const { return reached[trigger] < sample; }
    // Whether the blocker stands at `sample`, after the pads reached before it.
    bool BlockerStands(const LevelBlocker& blocker, std::size_t sample) const;
    // Whether a pad reached before `sample` set the platform moving.
    bool Moved(const LevelPlatform& platform, std::size_t sample) const;
};

}  // namespace parking
