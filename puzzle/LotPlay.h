#pragma once

#include <vector>

#include "puzzle/LotGrid.h"
#include "puzzle/PuzzleLot.h"

namespace puzzle {

// A lot being played on its grid, swipe by swipe: a swiped car drives off
// the lot if nothing is in its way, else it rolls up to the car or the wall
// in its way and stops there, in the cells next to it. Cars keep their
// numbers when others leave.
class LotPlay {
public:
    enum class Result {
        Left,     // drove off the lot
        Bumped,   // rolled into the car or wall in its way (perhaps without moving)
        Ignored,  // gone, or swiped across its axis
    };

    explicit LotPlay(const PuzzleLot& lot);

    Result Swipe(int car, LotEdge edge);
    // What Swipe would do, without doing it.
    Result Try(int car, LotEdge edge) const;

    bool Cleared() const { return remaining_ == 0; }
    int remaining() const { return remaining_; }
    bool Gone(int car) const { return gone_[static_cast<std::size_t>(car)]; }
    int carCount() const { return static_cast<int>(lot_.cars.size()); }
    // The lot with every car where it stands now (those gone too).
    const PuzzleLot& lot() const { return lot_; }
    const LotGrid& grid() const { return grid_; }

private:
    PuzzleLot lot_;
    LotGrid grid_;
    std::vector<bool> gone_;
    int remaining_;
};

}  // namespace puzzle
