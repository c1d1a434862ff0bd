#pragma once

#include <optional>
#include <vector>

#include "puzzle/LotPlay.h"
#include "puzzle/PuzzleLot.h"

namespace puzzle {

// Plans a lot's way out: cars leave in rounds, every car whose way to an edge
// is clear in a round leaving in it. Nothing a car's leaving does can block
// another, so a car that is free stays free, and the plan is one move per
// car: the fewest a lot can take, since every car must leave by a move of
// its own. The order is the one of least risk: a car leaves by the side no
// road-works cart patrols when it can, and within a round the cars that
// must cross a cart's lane go last.
class LotSolver {
public:
    struct Move {
        int car = 0;
        LotEdge edge = LotEdge::North;
        int round = 0;  // from 1: the cars of round n wait for n - 1 rounds of others
    };
    struct Plan {
        std::vector<Move> moves;
        int rounds = 0;
    };

    // nullopt when some cars can never leave by driving straight out.
    static std::optional<Plan> Solve(const PuzzleLot& lot);
    // From where the play stands now; the cars keep their numbers.
    static std::optional<Plan> Solve(const LotPlay& play);
    static bool Patrolled(const PuzzleLot& lot, LotEdge edge);
};

}  // namespace puzzle
