#pragma once

#include <string>

#include "puzzle/LotPlay.h"
#include "puzzle/PuzzleLot.h"

namespace puzzle {

// How hard a lot is, measured by playing it on its grid: how full it is, how
// few cars can leave at first, how deep the blocking goes, how often a hasty
// player drives into a blocker, how many choices the solver has on its way,
// how many first swipes are wasted or risk the lot, and how often swipes in
// a random order clear it without a single bump. `figure` weighs them into
// one number that the lots raise one by one.
struct LotDifficulty {
    int cars = 0;
    int fillPercent = 0;
    int freeAtFirst = 0;
    int chain = 0;
    // Cars blocked both ways whose blockers are blocked themselves.
    int crossed = 0;
    // Swipes into a blocker by a player who swipes the cars in reading order
    // the way they face, and the other way after a bump.
    int greedyBumps = 0;
    // Cars free to leave on average before each move of the solver's plan.
    double branching = 0;
    // First swipes (two per car) that bump, in percent.
    int wastedFirstPercent = 0;
    // First swipes that cross a cart's lane or leave the lot with no way out.
    int losingFirst = 0;
    // Random orders, in percent, that clear the lot without a bump.
    int luckyPercent = 0;
    double figure = 0;

    static LotDifficulty Measure(const PuzzleLot& lot);
    // Only what the lot shows at first look (cars, fill, free, crossed):
    // quick enough for the generator to weigh every car it adds.
    static LotDifficulty Shape(const PuzzleLot& lot);
    // The same for a lot already laid out for play, before its first swipe.
    static LotDifficulty Shape(const LotPlay& start);
    static std::string TableHeader();
    std::string TableRow(int lotNumber) const;
};

}  // namespace puzzle
