#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "puzzle/PuzzleLot.h"

namespace puzzle {

// The road round a lot as one path to the exit: down the west side, east
// along the south, up the east side, west along the north, then out north
// from the north-west corner. Every column and row has a point where a car
// leaving the lot there joins it.
class RoadPath {
public:
    explicit RoadPath(const PuzzleLot& lot);

    const std::vector<engine::Vector3>& points() const { return points_; }
    // The point where a car leaving by `edge` at column or row `cell` joins.
    int JoinIndex(LotEdge edge, int cell) const;

private:
    int columns_;
    int rows_;
    std::vector<engine::Vector3> points_;
};

}  // namespace puzzle
