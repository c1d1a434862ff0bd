#pragma once

#include <string>
#include <vector>

#include "parking/ParkingLevel.h"

namespace parking {

// Writes levels as the text of assets/parking/levels.json: one level per
// line, lengths to the centimetre and angles to a hundredth of a degree, so
// the file is stable and diffs level by level.
class ParkingLevelWriter {
public:
    static std::string ToJson(const std::vector<ParkingLevel>& levels);
};

}  // namespace parking
