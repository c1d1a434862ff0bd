/*
 * Rates a lot by playing it out on fresh LotPlay boards. Shape reads the counts that the starting
 * grid already shows; Measure adds a hasty player, every possible first swipe, random play and the
 * solver's plan, then weighs the results into one figure. The starting lot is not changed, since
 * each trial has its own board. A lot without a solution keeps zero for chain, branching and
 * figure, while the other measurements remain filled in.
 */
#include "puzzle/LotDifficulty.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "puzzle/LotDice.h"
#include "puzzle/LotGrid.h"
#include "puzzle/LotPlay.h"
#include "puzzle/LotSolver.h"

namespace puzzle {
namespace {

constexpr int kPercent = 100;
constexpr int kRandomPlays = 400;
// A fixed seed, offset by the lot's index in LuckyPercent, gives a lot the same percentage on
// every run.
constexpr std::uint32_t kRandomSeed = 0x1ab0b0;
// Stops play on a lot that the hasty player cannot clear: 10 cars allow at most 60 swipes.
constexpr int kGreedySwipesPerCar = 6;
// The figure's weights: a deeper chain counts most, a lot that a lucky
// player clears without a bump counts against.
constexpr double kCarWeight = 0.5;
constexpr double kFillWeight = 0.2;
constexpr double kChainWeight = 3;
constexpr double kCrossedWeight = 2;
constexpr double kGreedyWeight = 0.25;
constexpr double kBranchingWeight = 10;
constexpr double kWastedWeight = 0.1;
constexpr double kLosingWeight = 2;
constexpr double kLuckyWeight = 0.1;

// The forward edge comes first and the backward edge second; the random player picks between them
// by index.
std::array<LotEdge, 2> Ways(const PuzzleCar& car) { return {LotGrid::Ahead(car), LotGrid::Behind(car)}; }

int FreeCars(const LotPlay& play) {
    int free = 0;
    for (int i = 0; i < play.carCount(); ++i)
        free += !play.Gone(i) && play.grid().ClearExit(play.lot().cars[static_cast<std::size_t>(i)]).has_value();
    return free;
}

bool Blocked(const LotGrid& grid, const PuzzleCar& car) { return !grid.ClearExit(car); }

int Crossed(const PuzzleLot& lot, const LotGrid& grid) {
    int crossed = 0;
    for (const PuzzleCar& car : lot.cars) {
        // A car with a clear way out is skipped here, so below there is a blocker on both sides.
        if (!Blocked(grid, car)) continue;
        const auto ways = Ways(car);
        // A wall never moves: it blocks for good.
        crossed += std::all_of(ways.begin(), ways.end(), [&](LotEdge edge) {
            // The wall is tested first because it is a marker and not a car, and must not be used
            // as an index into the cars.
            const int blocker = grid.Blocker(car, edge);
            return blocker == LotGrid::kWall || Blocked(grid, lot.cars[static_cast<std::size_t>(blocker)]);
        });
    }
    return crossed;
}

// Reading order: north row first, west to east.
std::vector<int> ReadingOrder(const PuzzleLot& lot) {
    std::vector<int> order(lot.cars.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Cars at row 2 column 0, row 5 column 3 and row 5 column 1 come out as row 5 column 1, row 5
    // column 3, row 2 column 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const PuzzleCar& x = lot.cars[static_cast<std::size_t>(a)];
        const PuzzleCar& y = lot.cars[static_cast<std::size_t>(b)];
        return x.row != y.row ? x.row > y.row : x.column < y.column;
    });
    return order;
}

// Plays the cars in reading order. When a car leaves, the search restarts at the first one, as its
// departure may have opened a way; after a bump, that car will try the other direction on its next
// turn and play moves on. Since the lot is not cleared, the search for a remaining car always
// ends.
int GreedyBumps(const PuzzleLot& lot) {
    LotPlay play(lot);
    const std::vector<int> order = ReadingOrder(lot);
    std::vector<bool> backwards(lot.cars.size(), false);
    int bumps = 0;
    std::size_t next = 0;
    for (int swipes = 0; !play.Cleared() && swipes < kGreedySwipesPerCar * lot.totalCars(); ++swipes) {
        while (play.Gone(order[next])) next = (next + 1) % order.size();
        const auto car = static_cast<std::size_t>(order[next]);
        const PuzzleCar& now = play.lot().cars[car];
        const LotEdge edge = backwards[car] ? LotGrid::Behind(now) : LotGrid::Ahead(now);
        if (play.Swipe(order[next], edge) == LotPlay::Result::Left) {
            next = 0;
            continue;
        }
        ++bumps;
        backwards[car] = !backwards[car];
        next = (next + 1) % order.size();
    }
    return bumps;
}

// Before each move of the plan, how many cars could leave.
double Branching(const PuzzleLot& lot, const LotSolver::Plan& plan) {
    LotPlay play(lot);
    int choices = 0;
    for (const auto& move : plan.moves) {
        // Counted before the swipe, while the leaving car is still there. Counts of 3, 2 and 1
        // over three moves give a branching of 2.
        choices += FreeCars(play);
        play.Swipe(move.car, move.edge);
    }
    return plan.moves.empty() ? 0 : static_cast<double>(choices) / static_cast<double>(plan.moves.size());
}

void MeasureFirstSwipes(const PuzzleLot& lot, LotDifficulty& d) {
    int wasted = 0;
    for (int i = 0; i < lot.totalCars(); ++i) {
        for (LotEdge edge : Ways(lot.cars[static_cast<std::size_t>(i)])) {
            // A new board for each swipe, so that no trial sees the effect of the one before.
            LotPlay play(lot);
            const auto result = play.Swipe(i, edge);
            wasted += result == LotPlay::Result::Bumped;
            const bool crossesCart = result == LotPlay::Result::Left && LotSolver::Patrolled(lot, edge);
            // A swipe counts once even if it both crosses a cart's lane and leaves no solution;
            // the solver is not run when the crossing already decides it. A bump is also checked,
            // from the board it leaves behind.
            d.losingFirst += crossesCart || !LotSolver::Solve(play);
        }
    }
    // Two swipes per car: 5 wasted among 10 cars is 5 of 20, or 25 percent. The minimum of 1
    // covers a lot without cars.
    d.wastedFirstPercent = wasted * kPercent / std::max(1, 2 * lot.totalCars());
}

int LuckyPercent(const PuzzleLot& lot) {
    LotDice dice(kRandomSeed + static_cast<std::uint32_t>(lot.index));
    int lucky = 0;
    for (int t = 0; t < kRandomPlays; ++t) {
        LotPlay play(lot);
        bool bumped = false;
        while (!play.Cleared() && !bumped) {
            int pick = dice.Below(play.remaining());
            int car = 0;
            // Walks to the pick-th car still in the lot, counting from 0; cars that are gone do
            // not use up the pick. With car 0 gone and a pick of 1, it passes car 1 and stops at
            // car 2.
            for (; play.Gone(car) || pick-- > 0; ++car) {
            }
            const auto ways = Ways(play.lot().cars[static_cast<std::size_t>(car)]);
            // Anything but leaving ends this play as unlucky, so every swipe of a lucky play takes
            // a car out.
            bumped = play.Swipe(car, ways[static_cast<std::size_t>(dice.Below(2))]) != LotPlay::Result::Left;
        }
        lucky += !bumped;
    }
    // Integer division rounds down: 30 lucky plays of 400 give 7 percent.
    return lucky * kPercent / kRandomPlays;
}

}  // namespace

LotDifficulty LotDifficulty::Shape(const PuzzleLot& lot) { return Shape(LotPlay(lot)); }

LotDifficulty LotDifficulty::Shape(const LotPlay& start) {
    const PuzzleLot& lot = start.lot();
    LotDifficulty d;
    d.cars = lot.totalCars();
    d.fillPercent = start.grid().filled() * kPercent / std::max(1, lot.columns * lot.rows);
    d.freeAtFirst = FreeCars(start);
    d.crossed = Crossed(lot, start.grid());
    return d;
}

LotDifficulty LotDifficulty::Measure(const PuzzleLot& lot) {
    LotDifficulty d = Shape(lot);
    d.greedyBumps = GreedyBumps(lot);
    MeasureFirstSwipes(lot, d);
    d.luckyPercent = LuckyPercent(lot);
    const auto plan = LotSolver::Solve(lot);
    // The remaining values all depend on a plan, so they keep their defaults here.
    if (!plan) return d;
    d.chain = plan->rounds;
    d.branching = Branching(lot, *plan);
    // Branching divides, so fewer choices make a lot harder: an average of 2 adds 5, an average of
    // 5 adds only 2. A chain of 4 rounds adds 12, and 50 percent lucky plays take off 5.
    d.figure = kCarWeight * d.cars + kFillWeight * d.fillPercent + kChainWeight * d.chain + kCrossedWeight * d.crossed +
               kGreedyWeight * d.greedyBumps + kBranchingWeight / d.branching + kWastedWeight * d.wastedFirstPercent +
               kLosingWeight * d.losingFirst - kLuckyWeight * d.luckyPercent;
    return d;
}

std::string LotDifficulty::TableHeader() {
    return "lot\tcars\tfill_percent\tfree_at_first\tdeepest_chain\tcrossed\tgreedy_bumps\tbranching\t"
           "wasted_first_percent\tlosing_first\tlucky_percent\tfigure\n";
}

// The values must follow the column order of TableHeader, as only their position ties them to a
// heading.
std::string LotDifficulty::TableRow(int lotNumber) const {
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:.2f}\t{}\t{}\t{}\t{:.2f}\n", lotNumber, cars, fillPercent,
                       freeAtFirst, chain, crossed, greedyBumps, branching, wastedFirstPercent, losingFirst,
                       luckyPercent, figure);
}

}  // namespace puzzle
