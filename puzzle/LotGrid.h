#pragma once

#include <optional>
#include <vector>

#include "puzzle/PuzzleLot.h"

namespace puzzle {

// The lot as a grid of cells for planning: which car fills which cell, and
// which cars can drive straight off an edge.
class LotGrid {
public:
    static int Length(const std::string& kind);

    LotGrid(int columns, int rows);
    explicit LotGrid(const PuzzleLot& lot);

    // False (and nothing placed) when the car leaves the lot or overlaps one.
    bool Place(const PuzzleCar& car, int id);
    void Remove(int id);
    // The edge the car can drive off with nothing in its way, preferring the
    // way it faces; nullopt when both ways are blocked.
    std::optional<LotEdge> ClearExit(const PuzzleCar& car) const;

private:
    int& At(int column, int row) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
    int At(int column, int row) const { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
    bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }
    bool FreeRun(const PuzzleCar& car, LotEdge edge) const;

    int columns_;
    int rows_;
    std::vector<int> cells_;  // car id or kEmpty
};

}  // namespace puzzle
