/*
 * Plays swipes on two records that must agree: the lot holds each car's position, the grid the
 * cells it fills. Try judges a swipe without changing either, and Swipe acts on that verdict.
 */
#include "puzzle/LotPlay.h"

namespace puzzle {
namespace {

void Roll(PuzzleCar& car, LotEdge edge, int cells) {
    switch (edge) {
        case LotEdge::North: car.row += cells; break;
        case LotEdge::South: car.row -= cells; break;
        case LotEdge::East: car.column += cells; break;
        case LotEdge::West: car.column -= cells; break;
    }
}

}  // namespace

LotPlay::LotPlay(const PuzzleLot& lot)
    : lot_(lot), grid_(lot), gone_(lot.cars.size(), false), remaining_(lot.totalCars()) {}

LotPlay::Result LotPlay::Try(int car, LotEdge edge) const {
    const PuzzleCar& parked = lot_.cars[static_cast<std::size_t>(car)];
    if (Gone(car) || !LotGrid::AlongAxis(parked, edge)) return Result::Ignored;
    // A gap of 0 still holds a value, so a car that cannot move at all is Bumped.
    return grid_.Gap(parked, edge) ? Result::Bumped : Result::Left;
}

LotPlay::Result LotPlay::Swipe(int car, LotEdge edge) {
    const Result result = Try(car, edge);
    if (result == Result::Ignored) return result;
    PuzzleCar& parked = lot_.cars[static_cast<std::size_t>(car)];
    const auto gap = grid_.Gap(parked, edge);
    // The car's own cells are emptied first, because Place refuses filled cells and a short roll
    // overlaps the old position.
    grid_.Remove(car);
    if (result == Result::Left) {
        gone_[static_cast<std::size_t>(car)] = true;
        --remaining_;
        return result;
    }
    Roll(parked, edge, *gap);
    grid_.Place(parked, car);
    return result;
}

}  // namespace puzzle
