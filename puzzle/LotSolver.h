#pragma once

#include <optional>
#include <vector>

#include "puzzle/PuzzleLot.h"

namespace puzzle {

// Plans a lot's way out: cars leave in rounds, every car whose way to an edge
// is clear in a round leaving in it. Nothing a car's leaving does can block
// another, so a car that is free stays free, and the plan is one move per
// car: the fewest a lot can take, since every car must leave by a move of
// its own.
class LotSolver {
public:
    struct Move {
        int car = 0;
        LotEdge edge = LotEdge::North;
    };
    struct Plan {
        std::vector<Move> moves;
        int rounds = 0;
    };

    // nullopt when some cars can never leave.
    static std::optional<Plan> Solve(const PuzzleLot& lot);
};

}  // namespace puzzle
