/*
 * Keeps one car id per cell and answers whether a car has an open lane to an edge. Cars are
 * entered by their lowest row or column and extend north or east from there, whichever way they
 * face. Removing a car empties its cells, which is what opens lanes for the others.
 */
#include "puzzle/LotGrid.h"

namespace puzzle {
namespace {

constexpr int kEmpty = -1;
constexpr int kCarCells = 2;
constexpr int kVanCells = 3;
constexpr int kBusCells = 4;

}  // namespace

int LotGrid::Length(const std::string& kind) {
    if (kind == "bus") return kBusCells;
    if (kind == "van") return kVanCells;
    // An unknown kind counts as a two-cell car.
    return kCarCells;
}

LotGrid::LotGrid(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), kEmpty) {}

LotGrid::LotGrid(const PuzzleLot& lot) : LotGrid(lot.columns, lot.rows) {
    // The id is the car's index in lot.cars, so callers can go from one to the other directly.
    for (std::size_t i = 0; i < lot.cars.size(); ++i) Place(lot.cars[i], static_cast<int>(i));
}

bool LotGrid::Place(const PuzzleCar& car, int id) {
    const int length = Length(car.kind);
    // The whole length is checked before the first cell is written, so a refused car leaves no
    // partial mark.
    for (int k = 0; k < length; ++k) {
        const int c = car.column + (car.vertical ? 0 : k);
        const int r = car.row + (car.vertical ? k : 0);
        if (!Inside(c, r) || At(c, r) != kEmpty) return false;
    }
    for (int k = 0; k < length; ++k) At(car.column + (car.vertical ? 0 : k), car.row + (car.vertical ? k : 0)) = id;
    return true;
}

void LotGrid::Remove(int id) {
    for (int& cell : cells_)
        if (cell == id) cell = kEmpty;
}

bool LotGrid::FreeRun(const PuzzleCar& car, LotEdge edge) const {
    const int length = Length(car.kind);
    switch (edge) {
        case LotEdge::North:
            // The scan starts just past the car's own cells: a van at row 1 in a lot of 6 rows
            // checks rows 4 and 5. A car already at the edge has nothing to check and is free.
            for (int r = car.row + length; r < rows_; ++r)
                if (At(car.column, r) != kEmpty) return false;
            return true;
        case LotEdge::South:
            for (int r = car.row - 1; r >= 0; --r)
                if (At(car.column, r) != kEmpty) return false;
            return true;
        case LotEdge::East:
            for (int c = car.column + length; c < columns_; ++c)
                if (At(c, car.row) != kEmpty) return false;
            return true;
        case LotEdge::West:
            for (int c = car.column - 1; c >= 0; --c)
                if (At(c, car.row) != kEmpty) return false;
            return true;
    }
    return false;
}

std::optional<LotEdge> LotGrid::ClearExit(const PuzzleCar& car) const {
    // Facing only decides which end is tried first; the axis comes from vertical.
    const LotEdge ahead = car.vertical ? (car.flipped ? LotEdge::South : LotEdge::North)
                                       : (car.flipped ? LotEdge::West : LotEdge::East);
    const LotEdge behind = car.vertical ? (car.flipped ? LotEdge::North : LotEdge::South)
                                        : (car.flipped ? LotEdge::East : LotEdge::West);
    if (FreeRun(car, ahead)) return ahead;
    if (FreeRun(car, behind)) return behind;
    return std::nullopt;
}

}  // namespace puzzle
