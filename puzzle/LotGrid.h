#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/PuzzleLot.h"

namespace puzzle {

// The lot as a grid of cells for planning: which car fills which cell, which
// cars can drive straight off an edge past the lot's walls, and how far a
// car rolls before it bumps into another or into a wall.
class LotGrid {
public:
    static constexpr int kEmpty = -1;
    static constexpr int kWall = -2;

    static int Length(const std::string& kind);
    // The edges a car drives to: the way it faces, and the way it backs up.
    static LotEdge Ahead(const PuzzleCar& car);
    static LotEdge Behind(const PuzzleCar& car);
    static bool AlongAxis(const PuzzleCar& car, LotEdge edge);

    LotGrid(int columns, int rows);
    explicit LotGrid(const PuzzleLot& lot);

    // False (and nothing placed) when the car leaves the lot or overlaps one.
    bool Place(const PuzzleCar& car, int id);
    void Remove(int id);
    // The edge the car can drive off with nothing in its way, preferring the
    // way it faces; nullopt when both ways are blocked.
    std::optional<LotEdge> ClearExit(const PuzzleCar& car) const;
    // Driven towards `edge`: nullopt when it drives off the lot, else the
    // empty cells it rolls over before it meets the car in its way.
    std::optional<int> Gap(const PuzzleCar& car, LotEdge edge) const;
    // The car in its way towards `edge`, kWall when only a wall is, or kEmpty.
    int Blocker(const PuzzleCar& car, LotEdge edge) const;
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int filled() const;

private:
    int& At(int column, int row) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
    int At(int column, int row) const { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
    bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }
    // The first cell past the car's end towards `edge`, and the step from one cell to the next.
    struct Walk {
        int column;
        int row;
        int dc;
        int dr;
    };
    static Walk WalkFrom(const PuzzleCar& car, LotEdge edge);
    // Whether a wall stands where the car would leave by `edge`.
    bool WalledOff(const PuzzleCar& car, LotEdge edge) const;

    int columns_;
    int rows_;
    std::vector<int> cells_;  // car id or kEmpty
    std::vector<PuzzleWall> walls_;
};

}  // namespace puzzle
