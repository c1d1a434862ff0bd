#include "puzzle/PuzzleLotGenerator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "puzzle/LotDice.h"
#include "puzzle/LotDifficulty.h"
#include "puzzle/LotGrid.h"
#include "puzzle/LotPlay.h"
#include "puzzle/LotSolver.h"
#include "puzzle/PuzzleLotTable.h"
#include "puzzle/PuzzleMeshes.h"

namespace puzzle {
namespace {

constexpr std::uint32_t kSeed = 0x5eed1a75;
constexpr std::uint32_t kLotSeedStep = 7919;
constexpr int kFirstColumns = 5;
constexpr int kLotsPerExtraColumn = 9;
// Columns come in between the rows, so that no lot grows both ways at once.
constexpr int kColumnLead = 4;
constexpr int kFirstRows = 6;
constexpr int kLotsPerExtraRow = 6;
constexpr int kFirstChain = 2;
constexpr int kChainRise = 5;
constexpr int kLongestChain = 6;
constexpr int kFirstFill = 34;
constexpr int kFillStep = 2;
constexpr int kDenseLot = 18;
constexpr int kLateFillStep = 2;
constexpr int kLateFillLots = 3;
constexpr int kFirstLuckyLimit = 50;
constexpr int kLuckyLimitStep = 5;
constexpr int kLeastLuckyLimit = 1;
constexpr int kVanPercent = 30;
constexpr int kBusPercent = 15;
constexpr float kHurdleSpeed = 2;
constexpr float kHurdleSpeedStep = 0.1f;
constexpr int kFillSteps = 6000;
constexpr int kSearchSteps = 12000;
constexpr int kLateSearchSteps = 20000;
constexpr int kLayouts = 6;
constexpr int kMostLayouts = 30;
constexpr int kRemovePercent = 15;
constexpr int kMovePercent = 45;
constexpr int kEarlyFreeAim = 4;
// Weights of a candidate place: reaching the chain aim first, then leaving
// few cars free, then boxing cars in both ways.
constexpr int kChainScore = 1000;
constexpr int kFillScore = 40;
constexpr int kDepthScore = 2;
constexpr int kFreeScore = 300;
constexpr int kCrossedScore = 4;

std::string KindFor(int index, LotDice& dice) {
    const int roll = dice.Below(LotDice::kPercent);
    if (index >= PuzzleLotGenerator::kFirstBusLot && roll < kBusPercent) return "bus";
    if (index >= PuzzleLotGenerator::kFirstVanLot && roll < kBusPercent + kVanPercent) return "van";
    return "car";
}

int FreeAim(int index) {
    return index >= PuzzleLotGenerator::kLastTen ? PuzzleLotGenerator::kMostFreeLate : kEarlyFreeAim;
}

// How close a lot is to its aims: the chain first (and no deeper than the
// deepest allowed), then how full it is, then how few cars are free and how
// deep the cars sit; nullopt when some car can never leave.
std::optional<int> Score(const PuzzleLot& lot, bool countFree) {
    const LotPlay start(lot);
    const auto plan = LotSolver::Solve(start);
    if (!plan) return std::nullopt;
    const int index = lot.index;
    const LotDifficulty d = LotDifficulty::Shape(start);
    const int target = PuzzleLotGenerator::ChainTarget(index);
    int depth = 0;
    for (const auto& move : plan->moves) depth += std::min(move.round, target) * std::min(move.round, target);
    const int crossed = index >= PuzzleLotGenerator::kFirstCrossedLot ? d.crossed : 0;
    const int overfill = std::abs(d.fillPercent - PuzzleLotGenerator::FillTarget(index));
    const int overdeep = std::max(0, plan->rounds - PuzzleLotGenerator::kDeepestChain);
    return (std::min(plan->rounds, target) - overdeep) * kChainScore - overfill * kFillScore + depth * kDepthScore -
           (countFree ? std::max(0, d.freeAtFirst - FreeAim(index)) * kFreeScore : 0) + crossed * kCrossedScore;
}

PuzzleCar RandomCar(const PuzzleLot& lot, LotDice& dice) {
    PuzzleCar car;
    car.kind = KindFor(lot.index, dice);
    car.vertical = dice.Chance(LotDice::kPercent / 2);
    car.flipped = dice.Chance(LotDice::kPercent / 2);
    car.column = dice.Below(lot.columns);
    car.row = dice.Below(lot.rows);
    car.paint = dice.Below(PuzzleMeshes::kPaintCount);
    return car;
}

// One small change: a car added, taken away or put somewhere else.
std::optional<PuzzleLot> Changed(const PuzzleLot& lot, LotDice& dice) {
    PuzzleLot next = lot;
    const int roll = dice.Below(LotDice::kPercent);
    if (roll < kRemovePercent && next.totalCars() > 1) {
        next.cars.erase(next.cars.begin() + dice.Below(next.totalCars()));
        return next;
    }
    PuzzleCar car = RandomCar(lot, dice);
    if (roll < kRemovePercent + kMovePercent && next.totalCars() > 0) {
        const int which = dice.Below(next.totalCars());
        car.kind = next.cars[static_cast<std::size_t>(which)].kind;
        next.cars.erase(next.cars.begin() + which);
    }
    if (!LotGrid(next).Place(car, next.totalCars())) return std::nullopt;
    next.cars.push_back(car);
    return next;
}

// Small changes to the lot, each kept when it brings the lot no further
// from its aims: first to fill it and deepen its chains, then also to leave
// few cars free.
PuzzleLot Layout(const PuzzleLot& empty, LotDice& dice) {
    PuzzleLot lot = empty;
    int score = *Score(lot, false);
    const int steps = empty.index >= PuzzleLotGenerator::kLastTen ? kLateSearchSteps : kSearchSteps;
    for (int step = 0; step < steps; ++step) {
        const bool countFree = step >= kFillSteps;
        if (step == kFillSteps) score = *Score(lot, true);
        const auto next = Changed(lot, dice);
        if (!next) continue;
        const auto nextScore = Score(*next, countFree);
        if (!nextScore || *nextScore < score) continue;
        lot = *next;
        score = *nextScore;
    }
    return lot;
}

std::vector<PuzzleHurdle> Hurdles(int index, int columns, int rows) {
    std::vector<PuzzleHurdle> hurdles;
    const float speed = kHurdleSpeed + kHurdleSpeedStep * static_cast<float>(index - PuzzleLotGenerator::kFirstCartLot);
    if (index >= PuzzleLotGenerator::kFirstCartLot)
        hurdles.push_back({index % 2 == 0 ? LotEdge::North : LotEdge::South, 0, columns - 1, speed});
    if (index >= PuzzleLotGenerator::kSecondCartLot)
        hurdles.push_back({index % 2 == 0 ? LotEdge::East : LotEdge::West, 0, rows - 1, speed});
    return hurdles;
}

bool MeetsItsAims(const PuzzleLot& lot, const LotDifficulty& d) {
    if (d.chain < PuzzleLotGenerator::ChainTarget(lot.index) || d.chain > PuzzleLotGenerator::kDeepestChain)
        return false;
    if (d.luckyPercent > PuzzleLotGenerator::LuckyLimit(lot.index)) return false;
    if (lot.index >= PuzzleLotGenerator::kFirstCrossedLot && d.crossed == 0) return false;
    if (lot.index >= PuzzleLotGenerator::kLastTen && d.freeAtFirst > PuzzleLotGenerator::kMostFreeLate) return false;
    return lot.index < PuzzleLotGenerator::kLastThird || d.fillPercent >= PuzzleLotGenerator::kDenseFillPercent;
}

// Of the layouts that meet the lot's aims and beat the lot before, the
// easiest, so that the next lot has room to be harder still; more layouts
// are tried while none does, and failing all, the hardest is kept.
PuzzleLot GenerateLot(int index, double figureToBeat) {
    LotDice dice(kSeed + static_cast<std::uint32_t>(index) * kLotSeedStep);
    PuzzleLot empty;
    empty.index = index;
    empty.columns = kFirstColumns + (index + kColumnLead) / kLotsPerExtraColumn;
    empty.rows = kFirstRows + index / kLotsPerExtraRow;
    empty.hurdles = Hurdles(index, empty.columns, empty.rows);
    empty.walls = PuzzleLotGenerator::Walls(index, empty.columns, empty.rows);
    std::optional<PuzzleLot> chosen;
    double chosenFigure = 0;
    PuzzleLot hardest;
    double hardestFigure = -1;
    for (int layout = 0; layout < kMostLayouts && (layout < kLayouts || !chosen); ++layout) {
        PuzzleLot lot = Layout(empty, dice);
        const LotDifficulty d = LotDifficulty::Measure(lot);
        lot.chain = d.chain;
        if (MeetsItsAims(lot, d) && d.figure > figureToBeat && (!chosen || d.figure < chosenFigure)) {
            chosen = lot;
            chosenFigure = d.figure;
        }
        if (d.figure > hardestFigure) {
            hardestFigure = d.figure;
            hardest = lot;
        }
    }
    return chosen ? *chosen : hardest;
}

}  // namespace

int PuzzleLotGenerator::ChainTarget(int index) {
    return std::min(kLongestChain, kFirstChain + index * kChainRise / (kLotCount - 1));
}

// Quickly up to dense, then slowly on, so that the last lots, all of one
// size, still differ in what they hold.
int PuzzleLotGenerator::FillTarget(int index) {
    if (index < kDenseLot) return kFirstFill + kFillStep * index;
    return kDenseFillPercent + (index - kDenseLot) * kLateFillStep / kLateFillLots;
}

int PuzzleLotGenerator::LuckyLimit(int index) {
    return std::max(kLeastLuckyLimit, kFirstLuckyLimit - kLuckyLimitStep * index);
}

// Each wall runs from a corner over half its side, turning round the lot
// like a pinwheel: the south from the east corner, the north from the west,
// the east from the north, the west from the south. No line of cells is
// walled at both ends, so every car has a way out once its way is clear.
std::vector<PuzzleWall> PuzzleLotGenerator::Walls(int index, int columns, int rows) {
    std::vector<PuzzleWall> walls;
    if (index < kFirstWallLot) return walls;
    walls.push_back({LotEdge::South, columns - columns / 2, columns - 1});
    if (index < kTwoWallsLot) return walls;
    walls.push_back({LotEdge::North, 0, columns / 2 - 1});
    if (index < kFourWallsLot) return walls;
    walls.push_back({LotEdge::East, rows - rows / 2, rows - 1});
    walls.push_back({LotEdge::West, 0, rows / 2 - 1});
    return walls;
}

std::vector<PuzzleLot> PuzzleLotGenerator::Generate() {
    std::vector<PuzzleLot> lots;
    double figure = 0;
    for (int i = 0; i < kLotCount; ++i) {
        lots.push_back(GenerateLot(i, figure));
        figure = LotDifficulty::Measure(lots.back()).figure;
    }
    return lots;
}

std::string PuzzleLotGenerator::GenerateJson() { return PuzzleLotTable::ToJson(Generate()); }

std::string PuzzleLotGenerator::DifficultyTable(const std::vector<PuzzleLot>& lots) {
    std::string table = LotDifficulty::TableHeader();
    for (const PuzzleLot& lot : lots) table += LotDifficulty::Measure(lot).TableRow(lot.index + 1);
    return table;
}

}  // namespace puzzle
