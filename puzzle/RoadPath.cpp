/*
 * Lays out the drive round the lot as a list of points, and computes from the same order where a
 * leaving car enters it. The constructor and JoinIndex must change together.
 */
#include "puzzle/RoadPath.h"

#include "puzzle/LotGeometry.h"

namespace puzzle {

RoadPath::RoadPath(const PuzzleLot& lot) : columns_(lot.columns), rows_(lot.rows) {
    const LotGeometry g(lot);
    const float west = -g.halfWidth() - LotGeometry::kRoadLine;
    const float east = g.halfWidth() + LotGeometry::kRoadLine;
    const float south = -g.halfDepth() - LotGeometry::kRoadLine;
    const float north = g.halfDepth() + LotGeometry::kRoadLine;
    for (int r = rows_ - 1; r >= 0; --r) points_.push_back({west, 0, g.rowZ(r)});
    points_.push_back({west, 0, south});
    for (int c = 0; c < columns_; ++c) points_.push_back({g.columnX(c), 0, south});
    points_.push_back({east, 0, south});
    for (int r = 0; r < rows_; ++r) points_.push_back({east, 0, g.rowZ(r)});
    points_.push_back({east, 0, north});
    for (int c = columns_ - 1; c >= 0; --c) points_.push_back({g.columnX(c), 0, north});
    points_.push_back({west, 0, north});
    points_.push_back({west, 0, north + LotGeometry::kExitRun});
}

// With 3 columns and 2 rows, the points are west 0-1, corner 2, south 3-5, corner 6, east 7-8,
// corner 9, north 10-12, corner 13 and exit 14. West and north run against the cell numbers, so
// they subtract cell.
int RoadPath::JoinIndex(LotEdge edge, int cell) const {
    switch (edge) {
        case LotEdge::West: return rows_ - 1 - cell;
        case LotEdge::South: return rows_ + 1 + cell;
        case LotEdge::East: return rows_ + columns_ + 2 + cell;
        case LotEdge::North: return 2 * rows_ + columns_ + 3 + (columns_ - 1 - cell);
    }
    return 0;
}

}  // namespace puzzle
