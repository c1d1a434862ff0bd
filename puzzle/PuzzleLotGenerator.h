#pragma once

#include <string>
#include <vector>

#include "puzzle/PuzzleLot.h"

namespace puzzle {

// Makes the 30 lots of the puzzle, designed to get harder and not only
// bigger. A lot is built backwards from its last car out: each car added is
// one that could drive off the lot as it stands, chosen among a sample of
// such places for the deepest blocking it makes and the fewest cars it
// leaves free, so the lot always has a way out and its chains grow with it.
// The lots fill up, their chains deepen, fewer cars are free at first, and a
// new element arrives every few lots: vans, cars blocked both ways by
// blocked cars, buses, one road-works cart and then two, and planter walls
// along part of one side, then two, then all four, so that only the open
// stretches let cars out. A layout is kept
// when it meets its lot's aims, a random order seldom clears it without a
// bump, and its difficulty figure (LotDifficulty) beats the lot before. The
// same call always gives the same lots, so assets/puzzle/lots.json and
// docs/puzzle-difficulty.tsv can be checked against it.
class PuzzleLotGenerator {
public:
    static constexpr int kLotCount = 30;
    // The last lots' aims.
    static constexpr int kLastThird = 20;
    static constexpr int kLastTen = 20;
    static constexpr int kDenseFillPercent = 70;
    // Past this many rounds a lot is a long wait in single file, not a harder puzzle.
    static constexpr int kDeepestChain = 7;
    static constexpr int kMostFreeLate = 3;
    static constexpr int kFirstCrossedLot = 7;
    static constexpr int kFirstVanLot = 3;
    static constexpr int kFirstBusLot = 10;
    static constexpr int kFirstCartLot = 15;
    static constexpr int kSecondCartLot = 23;
    static constexpr int kFirstWallLot = 12;
    static constexpr int kTwoWallsLot = 15;
    static constexpr int kFourWallsLot = 18;

    static std::vector<PuzzleLot> Generate();
    // The lot file's text.
    static std::string GenerateJson();
    // The published difficulty table, one row per lot.
    static std::string DifficultyTable(const std::vector<PuzzleLot>& lots);

    static int ChainTarget(int index);
    static int FillTarget(int index);
    // The walls of a lot of that size at that place.
    static std::vector<PuzzleWall> Walls(int index, int columns, int rows);
    // The share of random orders that may clear the lot without a bump.
    static int LuckyLimit(int index);
};

}  // namespace puzzle
