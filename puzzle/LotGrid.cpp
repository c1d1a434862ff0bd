/*
 * Tracks which car fills which cell and works out how far a car can drive. The constructor copies
 * the lot's walls and places each car under its index in the lot; after that Place and Remove
 * change the cells while the walls stay as they were. Gap and Blocker make the same walk outward
 * from a car's end, cell by cell to the lot's edge, and look at the walls only once the cells run
 * out. ClearExit asks Gap in the car's two directions.
 */
#include "puzzle/LotGrid.h"

#include <algorithm>

namespace puzzle {
namespace {

constexpr int kCarCells = 2;
constexpr int kVanCells = 3;
constexpr int kBusCells = 4;

}  // namespace

int LotGrid::Length(const std::string& kind) {
    if (kind == "bus") return kBusCells;
    if (kind == "van") return kVanCells;
    // A kind with no length of its own counts as two cells.
    return kCarCells;
}

LotEdge LotGrid::Ahead(const PuzzleCar& car) {
    if (car.vertical) return car.flipped ? LotEdge::South : LotEdge::North;
    return car.flipped ? LotEdge::West : LotEdge::East;
}

LotEdge LotGrid::Behind(const PuzzleCar& car) {
    if (car.vertical) return car.flipped ? LotEdge::North : LotEdge::South;
    return car.flipped ? LotEdge::East : LotEdge::West;
}

bool LotGrid::AlongAxis(const PuzzleCar& car, LotEdge edge) { return edge == Ahead(car) || edge == Behind(car); }

LotGrid::LotGrid(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), kEmpty) {}

LotGrid::LotGrid(const PuzzleLot& lot) : LotGrid(lot.columns, lot.rows) {
    walls_ = lot.walls;
    for (std::size_t i = 0; i < lot.cars.size(); ++i) Place(lot.cars[i], static_cast<int>(i));
}

bool LotGrid::Place(const PuzzleCar& car, int id) {
    const int length = Length(car.kind);
    // A car's column and row name its lowest cell: a vertical van at row 1 fills rows 1, 2 and 3.
    // All its cells are checked before one is written, so a refused car leaves the grid as it was.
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

int LotGrid::filled() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](int cell) { return cell != kEmpty; }));
}

LotGrid::Walk LotGrid::WalkFrom(const PuzzleCar& car, LotEdge edge) {
    const int length = Length(car.kind);
    switch (edge) {
        // Only north and east add the length, since the car is stored by its lowest cell: for that
        // van at row 1 the walk north starts at row 4 and the walk south at row 0.
        case LotEdge::North: return {car.column, car.row + length, 0, 1};
        case LotEdge::South: return {car.column, car.row - 1, 0, -1};
        case LotEdge::East: return {car.column + length, car.row, 1, 0};
        case LotEdge::West: return {car.column - 1, car.row, -1, 0};
    }
    return {car.column, car.row, 0, 0};
}

bool LotGrid::WalledOff(const PuzzleCar& car, LotEdge edge) const {
    // Walls on the north and south edges are counted in columns, the others in rows. One cell is
    // enough because a car leaves along its own axis.
    const int cell = edge == LotEdge::North || edge == LotEdge::South ? car.column : car.row;
    return std::any_of(walls_.begin(), walls_.end(), [&](const PuzzleWall& wall) { return wall.Covers(edge, cell); });
}

std::optional<int> LotGrid::Gap(const PuzzleCar& car, LotEdge edge) const {
    int cells = 0;
    // With six rows and a two-cell vertical car at row 0, a car at row 5 gives 3, a wall on the
    // edge gives 4 and an open edge gives nullopt. A gap of 0 is still a blocked way, so test for
    // a value, not for zero.
    for (Walk w = WalkFrom(car, edge); Inside(w.column, w.row); w.column += w.dc, w.row += w.dr, ++cells)
        if (At(w.column, w.row) != kEmpty) return cells;
    if (WalledOff(car, edge)) return cells;
    return std::nullopt;
}

int LotGrid::Blocker(const PuzzleCar& car, LotEdge edge) const {
    for (Walk w = WalkFrom(car, edge); Inside(w.column, w.row); w.column += w.dc, w.row += w.dr)
        if (At(w.column, w.row) != kEmpty) return At(w.column, w.row);
    return WalledOff(car, edge) ? kWall : kEmpty;
}

std::optional<LotEdge> LotGrid::ClearExit(const PuzzleCar& car) const {
    if (!Gap(car, Ahead(car))) return Ahead(car);
    if (!Gap(car, Behind(car))) return Behind(car);
    return std::nullopt;
}

}  // namespace puzzle
