#pragma once

#include <string>
#include <vector>

#include "puzzle/PuzzleLot.h"

namespace puzzle {

// Makes the 30 lots of the puzzle, rising in difficulty: bigger lots with
// more cars, longer blocking chains, vans from lot 5 and buses from lot 13,
// and road-works carts patrolling the road from lot 21. Every lot is planned
// out by LotSolver before it is kept. The same call always gives the same
// lots, so assets/puzzle/lots.json can be checked against it.
class PuzzleLotGenerator {
public:
    static constexpr int kLotCount = 30;

    static std::vector<PuzzleLot> Generate();
    static PuzzleLot GenerateLot(int index);
    // The lot file's text.
    static std::string GenerateJson();
    // The published table: each lot's size, cars and fewest moves.
    static std::string MovesTable(const std::vector<PuzzleLot>& lots);

    static int CarCount(int index);
    static int ChainTarget(int index);
};

}  // namespace puzzle
