#pragma once

#include <string>
#include <vector>

namespace puzzle {

// A car parked in the lot's grid. Columns run east (x), rows north (z); a
// car fills `length` cells from (column, row) along its axis: north when
// `vertical`, else east. `flipped` cars face the other way (south or west).
struct PuzzleCar {
    std::string kind;  // "car", "van" or "bus"
    int column = 0;
    int row = 0;
    bool vertical = true;
    bool flipped = false;
    int paint = 0;  // index into the lot's paint colours
};

// Which side of the lot a car leaves by, or an obstacle patrols.
enum class LotEdge { North, South, East, West };

// A road-works cart patrolling the road's near lane along one edge, back and
// forth between two cells of that edge.
struct PuzzleHurdle {
    LotEdge edge = LotEdge::North;
    int from = 0;
    int to = 0;
    float speed = 0;  // metres per second
};

// A low planter wall along part of one edge, over the edge's cells `from`
// to `to`: no car leaves the lot through it, a car driven at it stops in
// the cell before it.
struct PuzzleWall {
    LotEdge edge = LotEdge::North;
    int from = 0;
    int to = 0;
    bool Covers(LotEdge side, int cell) const { return side == edge && cell >= from && cell <= to; }
};

// One lot of the puzzle with the facts its proof and the move table need.
struct PuzzleLot {
    int index = 0;
    int columns = 0;
    int rows = 0;
    std::vector<PuzzleCar> cars;
    std::vector<PuzzleHurdle> hurdles;
    std::vector<PuzzleWall> walls;
    // Removal rounds of the lot: the last car leaves after chain - 1 rounds
    // of others.
    int chain = 0;
    int totalCars() const { return static_cast<int>(cars.size()); }
};

}  // namespace puzzle
