/*
 * Searches for playable lots by trial: for each index it scatters random cars on a grid, asks
 * LotSolver for a plan and keeps the longest chain so far, until the target is met or the layouts
 * run out. Size, car count, chain target and carts follow from the index by arithmetic. The
 * randomness comes from one Dice per lot, seeded by the index, so a lot comes out the same whether
 * made alone or with the others. Adding, removing or reordering a draw changes the layouts that
 * follow it.
 */
#include "puzzle/PuzzleLotGenerator.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "puzzle/LotGrid.h"
#include "puzzle/LotSolver.h"
#include "puzzle/PuzzleLotTable.h"

namespace puzzle {
namespace {

constexpr std::uint32_t kSeed = 0x5eed1a75;
constexpr int kFirstCars = 4;
constexpr int kLastCars = 22;
constexpr int kFirstColumns = 5;
constexpr int kLotsPerExtraColumn = 7;
constexpr int kFirstRows = 7;
constexpr int kLotsPerExtraRow = 6;
constexpr int kFirstChain = 2;
constexpr int kLotsPerLongerChain = 8;
constexpr int kLongestChain = 4;
constexpr int kFirstVanLot = 4;
constexpr int kFirstBusLot = 12;
constexpr int kVanPercent = 25;
constexpr int kBusPercent = 15;
constexpr int kFirstHurdleLot = 20;
constexpr int kSecondHurdleLot = 26;
constexpr float kHurdleSpeed = 2;
constexpr float kHurdleSpeedStep = 0.1f;
constexpr int kPaints = 6;
constexpr int kLayouts = 6000;
constexpr int kPlacementTries = 600;
constexpr int kPercent = 100;

// A small generator of our own: the standard distributions differ between
// libraries, and the lots must not.
class Dice {
public:
    // Zero is the one state the shifts below can never leave, so a zero seed would roll 0 for
    // ever.
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1) {}
    // Gives 0 to n - 1, so n must be above zero. The state has to stay an unsigned 32-bit value,
    // as the left shifts count on the high bits falling off.
    int Below(int n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<std::uint32_t>(n));
    }
    bool Chance(int percent) { return Below(kPercent) < percent; }

private:
    std::uint32_t state_;
};

std::string KindFor(int index, Dice& dice) {
    // From index 12, rolls 0 to 14 give a bus, 15 to 39 a van and the rest a car. For indexes 4 to
    // 11 the bus test fails, so 0 to 39 all give a van.
    const int roll = dice.Below(kPercent);
    if (index >= kFirstBusLot && roll < kBusPercent) return "bus";
    if (index >= kFirstVanLot && roll < kBusPercent + kVanPercent) return "van";
    return "car";
}

// Scatters cars until the lot holds `count` of them, or gives up.
std::vector<PuzzleCar> Scatter(int index, int columns, int rows, int count, Dice& dice) {
    LotGrid grid(columns, rows);
    std::vector<PuzzleCar> cars;
    for (int t = 0; t < kPlacementTries && static_cast<int>(cars.size()) < count; ++t) {
        PuzzleCar car;
        car.kind = KindFor(index, dice);
        car.vertical = dice.Chance(kPercent / 2);
        car.flipped = dice.Chance(kPercent / 2);
        car.column = dice.Below(columns);
        car.row = dice.Below(rows);
        car.paint = dice.Below(kPaints);
        // A car that does not fit is dropped and the next try draws a new one. The number passed
        // is the place the car will take in the list.
        if (grid.Place(car, static_cast<int>(cars.size()))) cars.push_back(car);
    }
    return cars;
}

std::vector<PuzzleHurdle> Hurdles(int index, int columns, int rows) {
    std::vector<PuzzleHurdle> hurdles;
    // Index 20 gives 2 m/s and index 29 gives 2.9. Below 20 the value goes unused, as no cart is
    // added.
    const float speed = kHurdleSpeed + kHurdleSpeedStep * static_cast<float>(index - kFirstHurdleLot);
    if (index >= kFirstHurdleLot)
        hurdles.push_back({index % 2 == 0 ? LotEdge::North : LotEdge::South, 0, columns - 1, speed});
    if (index >= kSecondHurdleLot)
        hurdles.push_back({index % 2 == 0 ? LotEdge::East : LotEdge::West, 0, rows - 1, speed});
    return hurdles;
}

}  // namespace

int PuzzleLotGenerator::CarCount(int index) {
    // Multiplying before the integer division keeps the steps even: index 10 gives 4 + 180 / 29 =
    // 10, and the last index, 29, gives exactly 22.
    return kFirstCars + index * (kLastCars - kFirstCars) / (kLotCount - 1);
}

int PuzzleLotGenerator::ChainTarget(int index) {
    // Indexes 0 to 7 aim for 2, 8 to 15 for 3, and the cap holds the rest at 4.
    return std::min(kLongestChain, kFirstChain + index / kLotsPerLongerChain);
}

// The layout with the longest chain among the first ones that reach the
// chain target, trying a bounded number of layouts.
PuzzleLot PuzzleLotGenerator::GenerateLot(int index) {
    Dice dice(kSeed + static_cast<std::uint32_t>(index) * 7919u);
    PuzzleLot best;
    best.index = index;
    best.columns = kFirstColumns + index / kLotsPerExtraColumn;
    best.rows = kFirstRows + index / kLotsPerExtraRow;
    best.hurdles = Hurdles(index, best.columns, best.rows);
    for (int layout = 0; layout < kLayouts && best.chain < ChainTarget(index); ++layout) {
        PuzzleLot lot = best;
        lot.cars = Scatter(index, lot.columns, lot.rows, CarCount(index), dice);
        // Scatter may give up early, and a lot short of cars would be easier than its index asks
        // for.
        if (lot.totalCars() != CarCount(index)) continue;
        const auto plan = LotSolver::Solve(lot);
        // Only a strictly longer chain replaces the best, so the earliest of equal layouts wins.
        // If no layout is ever accepted, the lot returned has no cars and a chain of 0.
        if (!plan || plan->rounds <= best.chain) continue;
        lot.chain = plan->rounds;
        best = lot;
    }
    return best;
}

std::vector<PuzzleLot> PuzzleLotGenerator::Generate() {
    std::vector<PuzzleLot> lots;
    for (int i = 0; i < kLotCount; ++i) lots.push_back(GenerateLot(i));
    return lots;
}

std::string PuzzleLotGenerator::GenerateJson() { return PuzzleLotTable::ToJson(Generate()); }

std::string PuzzleLotGenerator::MovesTable(const std::vector<PuzzleLot>& lots) {
    std::ostringstream out;
    out << "# Puzzle lots and their fewest moves\n\n"
        << "Written by busline_puzzle_lots beside lots.json; the solver test plays every lot in the\n"
        << "scene with this many swipes. A car that needs others moved first waits `chain - 1` rounds.\n\n"
        << "| lot | grid | cars | vans | buses | chain | carts | fewest moves |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    for (const PuzzleLot& lot : lots) {
        int vans = 0;
        int buses = 0;
        for (const PuzzleCar& car : lot.cars) {
            vans += car.kind == "van";
            buses += car.kind == "bus";
        }
        const auto plan = LotSolver::Solve(lot);
        // Lots are numbered from 1 here though their index starts at 0, and a lot without a plan
        // shows -1 moves.
        out << "| " << lot.index + 1 << " | " << lot.columns << "×" << lot.rows << " | " << lot.totalCars() << " | "
            << vans << " | " << buses << " | " << lot.chain << " | " << lot.hurdles.size() << " | "
            << (plan ? static_cast<int>(plan->moves.size()) : -1) << " |\n";
    }
    return out.str();
}

}  // namespace puzzle
