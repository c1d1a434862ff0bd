#include <gtest/gtest.h>

#include <sstream>

#include "puzzle/LotDifficulty.h"
#include "puzzle/LotGrid.h"
#include "puzzle/LotPlay.h"
#include "puzzle/LotSolver.h"
#include "puzzle/PuzzleLotGenerator.h"
#include "puzzle/PuzzleLotTable.h"
#include "tests/support/GoldenFile.h"

namespace {

using puzzle::LotDifficulty;
using puzzle::LotEdge;
using puzzle::LotPlay;
using puzzle::PuzzleLot;
using puzzle::PuzzleLotGenerator;
using testing_support::ReadFile;
using testing_support::SameAsFile;

constexpr int kDeepChain = 5;
constexpr char kDifficultyTable[] = BUSLINE_SOURCE_DIR "/docs/puzzle-difficulty.tsv";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last column of a table row.
double Figure(const std::string& row) { return std::stod(row.substr(row.rfind('\t') + 1)); }

// A swipe on a lot's grid: what it does, and where the car then stands.
struct SwipeCase {
    int car;
    LotEdge edge;
    LotPlay::Result result;
    int column;
    int row;
};

// Plays the swipes in turn, each checked; true when they clear the lot.
template <std::size_t N>
bool PlaysOut(const PuzzleLot& lot, const SwipeCase (&cases)[N]) {
    LotPlay play(lot);
    for (const SwipeCase& c : cases) {
        EXPECT_EQ(play.Swipe(c.car, c.edge), c.result) << "car " << c.car + 1;
        EXPECT_EQ(play.lot().cars[static_cast<std::size_t>(c.car)].column, c.column) << "car " << c.car + 1;
        EXPECT_EQ(play.lot().cars[static_cast<std::size_t>(c.car)].row, c.row) << "car " << c.car + 1;
    }
    return play.Cleared();
}

class PuzzleLotsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        lots_ = new std::vector<PuzzleLot>(puzzle::PuzzleLotTable::Load(puzzle::PuzzleLotTable::DefaultFile(), error));
        EXPECT_EQ(error, "");
    }
    static void TearDownTestSuite() { delete lots_; }
    static const std::vector<PuzzleLot>& Lots() { return *lots_; }

private:
    static std::vector<PuzzleLot>* lots_;
};

std::vector<PuzzleLot>* PuzzleLotsTest::lots_ = nullptr;

TEST_F(PuzzleLotsTest, TheGeneratorMakesTheCheckedInFiles) {
    const auto lots = PuzzleLotGenerator::Generate();
    EXPECT_TRUE(SameAsFile(puzzle::PuzzleLotTable::ToJson(lots), puzzle::PuzzleLotTable::DefaultFile()))
        << "run busline_puzzle_lots to regenerate assets/puzzle/lots.json";
    EXPECT_TRUE(SameAsFile(PuzzleLotGenerator::DifficultyTable(lots), kDifficultyTable))
        << "run busline_puzzle_lots to regenerate docs/puzzle-difficulty.tsv";
}

// Every car stands on its own cells inside the lot, so Total_Cars, the count
// of cars built, is the count the lot must lose; and the plan moves each once.
TEST_F(PuzzleLotsTest, EveryCarFitsAndEveryLotHasAWayOut) {
    ASSERT_EQ(Lots().size(), static_cast<std::size_t>(PuzzleLotGenerator::kLotCount));
    for (const PuzzleLot& lot : Lots()) {
        puzzle::LotGrid grid(lot.columns, lot.rows);
        for (int i = 0; i < lot.totalCars(); ++i)
            EXPECT_TRUE(grid.Place(lot.cars[static_cast<std::size_t>(i)], i))
                << "lot " << lot.index + 1 << " car " << i + 1;
        const auto plan = puzzle::LotSolver::Solve(lot);
        ASSERT_TRUE(plan) << "lot " << lot.index + 1;
        EXPECT_EQ(static_cast<int>(plan->moves.size()), lot.totalCars());
        EXPECT_EQ(plan->rounds, lot.chain);
    }
}

// The published figure is each shipped lot's own, and it rises from every
// lot to the next.
TEST_F(PuzzleLotsTest, TheDifficultyFigureRisesFromLotToLot) {
    const auto rows = Lines(ReadFile(kDifficultyTable));
    ASSERT_EQ(rows.size(), Lots().size() + 1);
    EXPECT_EQ(rows.front() + "\n", LotDifficulty::TableHeader());
    double before = 0;
    for (const PuzzleLot& lot : Lots()) {
        const std::string& row = rows[static_cast<std::size_t>(lot.index) + 1];
        EXPECT_EQ(row + "\n", LotDifficulty::Measure(lot).TableRow(lot.index + 1)) << "lot " << lot.index + 1;
        EXPECT_GT(Figure(row), before) << "lot " << lot.index + 1;
        before = Figure(row);
    }
}

// Dense lots with deep chains at the end, few cars free at first, cars boxed
// in both ways by boxed-in cars, and seldom a lucky clear by random swipes.
TEST_F(PuzzleLotsTest, EachLotMeetsTheAimsOfItsPlace) {
    for (const PuzzleLot& lot : Lots()) {
        SCOPED_TRACE("lot " + std::to_string(lot.index + 1));
        const LotDifficulty d = LotDifficulty::Measure(lot);
        EXPECT_GE(d.chain, PuzzleLotGenerator::ChainTarget(lot.index));
        EXPECT_LE(d.luckyPercent, PuzzleLotGenerator::LuckyLimit(lot.index));
        // Without carts no first swipe can lose the lot.
        EXPECT_TRUE(!lot.hurdles.empty() || d.losingFirst == 0);
        EXPECT_TRUE(lot.index < PuzzleLotGenerator::kFirstCrossedLot || d.crossed > 0);
        EXPECT_TRUE(lot.index < PuzzleLotGenerator::kLastTen || d.freeAtFirst <= PuzzleLotGenerator::kMostFreeLate);
        EXPECT_LE(d.chain, PuzzleLotGenerator::kDeepestChain);
        if (lot.index < PuzzleLotGenerator::kLastThird) continue;
        EXPECT_GE(d.fillPercent, PuzzleLotGenerator::kDenseFillPercent);
        EXPECT_GE(d.chain, kDeepChain);
    }
}

TEST_F(PuzzleLotsTest, VansBusesCartsAndWallsArriveInTheirLots) {
    auto has = [](const PuzzleLot& lot, const char* kind) {
        return std::any_of(lot.cars.begin(), lot.cars.end(), [&](const auto& c) { return c.kind == kind; });
    };
    int vanLots = 0;
    int busLots = 0;
    std::size_t wallsBefore = 0;
    for (const PuzzleLot& lot : Lots()) {
        const int number = lot.index + 1;
        EXPECT_TRUE(lot.index >= PuzzleLotGenerator::kFirstVanLot || !has(lot, "van")) << number;
        EXPECT_TRUE(lot.index >= PuzzleLotGenerator::kFirstBusLot || !has(lot, "bus")) << number;
        EXPECT_EQ(lot.hurdles.empty(), lot.index < PuzzleLotGenerator::kFirstCartLot) << number;
        EXPECT_EQ(lot.walls.empty(), lot.index < PuzzleLotGenerator::kFirstWallLot) << number;
        // Once in, walls close more of the lot from one lot to the next, never less.
        EXPECT_GE(lot.walls.size(), wallsBefore) << number;
        wallsBefore = lot.walls.size();
        vanLots += has(lot, "van");
        busLots += has(lot, "bus");
    }
    EXPECT_GT(vanLots, PuzzleLotGenerator::kLotCount / 2);
    EXPECT_GT(busLots, PuzzleLotGenerator::kLotCount / 3);
}

// The car in column 3 is boxed in north and south by cars that are boxed
// in themselves: it leaves in the third round, after two rounds of others.
TEST(LotSolverTest, PlansABlockingChainInRounds) {
    PuzzleLot lot;
    lot.columns = 5;
    lot.rows = 5;
    lot.cars = {{"car", 2, 1, false}, {"car", 1, 1, true}, {"car", 1, 3, true},
                {"car", 2, 4, false}, {"car", 4, 0, true}, {"car", 0, 0, true},
                {"car", 1, 0, false}, {"car", 3, 2, true}, {"car", 4, 3, true}};
    const auto plan = puzzle::LotSolver::Solve(lot);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->rounds, 3);
    ASSERT_EQ(plan->moves.size(), lot.cars.size());
    EXPECT_EQ(plan->moves.back().car, 7);
    const std::vector<int> firstRound{2, 4, 5, 8};
    for (std::size_t i = 0; i < firstRound.size(); ++i) EXPECT_EQ(plan->moves[i].car, firstRound[i]);
}

// Car 1 faces north up column 0 with car 2 across its way at row 4; car 3
// stands across column 0 further south at row 0.
TEST(LotPlayTest, ASwipedCarLeavesOrRollsUpToItsBlocker) {
    PuzzleLot lot;
    lot.columns = 4;
    lot.rows = 6;
    lot.cars = {{"car", 0, 1, true}, {"car", 0, 4, false}, {"van", 1, 0, false}};
    const SwipeCase cases[] = {
        {0, LotEdge::North, LotPlay::Result::Bumped, 0, 2},   // rolls a cell, up to car 2
        {0, LotEdge::North, LotPlay::Result::Bumped, 0, 2},   // already there: a bump that moves nothing
        {0, LotEdge::East, LotPlay::Result::Ignored, 0, 2},   // across its axis
        {2, LotEdge::West, LotPlay::Result::Left, 1, 0},      // nothing west of the van
        {0, LotEdge::South, LotPlay::Result::Left, 0, 2},     // the van gone, its way south is clear
        {0, LotEdge::South, LotPlay::Result::Ignored, 0, 2},  // gone
        {1, LotEdge::West, LotPlay::Result::Left, 0, 4},
    };
    EXPECT_TRUE(PlaysOut(lot, cases));
}

// Car 2 is boxed in east and west by cars boxed in themselves north and
// south; the lot is played out by the solver's plan after car 7 has rolled
// east up to car 8.
TEST(LotDifficultyTest, CountsCrossedCarsAndFreeCarsAndPlansFromWhereThePlayStands) {
    PuzzleLot lot;
    lot.columns = 6;
    lot.rows = 4;
    lot.cars = {{"car", 0, 0, true},  {"car", 2, 1, false}, {"car", 1, 1, true},  {"car", 4, 1, true},
                {"car", 1, 3, false}, {"car", 4, 3, false}, {"car", 1, 0, false}, {"car", 4, 0, false}};
    const LotDifficulty d = LotDifficulty::Measure(lot);
    EXPECT_EQ(d.cars, 8);
    EXPECT_EQ(d.fillPercent, 16 * 100 / 24);
    EXPECT_EQ(d.crossed, 1);
    EXPECT_EQ(d.freeAtFirst, 4);
    EXPECT_EQ(d.chain, 3);
    LotPlay play(lot);
    ASSERT_EQ(play.Swipe(6, LotEdge::East), LotPlay::Result::Bumped);
    EXPECT_EQ(play.lot().cars[6].column, 2);
    const auto plan = puzzle::LotSolver::Solve(play);
    ASSERT_TRUE(plan);
    EXPECT_EQ(static_cast<int>(plan->moves.size()), play.remaining());
    for (const auto& move : plan->moves) EXPECT_EQ(play.Swipe(move.car, move.edge), LotPlay::Result::Left);
    EXPECT_TRUE(play.Cleared());
}

// A 4×5 lot walled south over columns 0–1 and east over rows 3–4. Car 1
// faces north up column 0; car 2 lies along the north row with its nose at
// the east wall.
TEST(LotPlayTest, AWallStopsACarInTheCellBeforeItAndTheOpenStretchLetsItOut) {
    PuzzleLot lot;
    lot.columns = 4;
    lot.rows = 5;
    lot.walls = {{LotEdge::South, 0, 1}, {LotEdge::East, 3, 4}};
    lot.cars = {{"car", 0, 2, true}, {"car", 2, 4, false}};
    const puzzle::LotGrid grid(lot);
    EXPECT_EQ(grid.Blocker(lot.cars[1], LotEdge::East), puzzle::LotGrid::kWall);
    EXPECT_EQ(grid.Blocker(lot.cars[0], LotEdge::South), puzzle::LotGrid::kWall);
    EXPECT_EQ(grid.Blocker(lot.cars[0], LotEdge::North), puzzle::LotGrid::kEmpty);
    EXPECT_EQ(grid.ClearExit(lot.cars[1]), LotEdge::West);
    const SwipeCase cases[] = {
        {0, LotEdge::South, LotPlay::Result::Bumped, 0, 0},  // rolls two cells, up to the wall
        {0, LotEdge::South, LotPlay::Result::Bumped, 0, 0},  // against it: a bump that moves nothing
        {1, LotEdge::East, LotPlay::Result::Bumped, 2, 4},   // its nose at the wall
        {1, LotEdge::West, LotPlay::Result::Left, 2, 4},
        {0, LotEdge::North, LotPlay::Result::Left, 0, 0},  // column 0 is open to the north
    };
    EXPECT_TRUE(PlaysOut(lot, cases));
    // Walled at both ends of its row, a car can never leave.
    lot.walls.push_back({LotEdge::West, 4, 4});
    EXPECT_FALSE(puzzle::LotSolver::Solve(lot));
}

// A 3×4 lot walled south under column 1 and west beside row 2. Car 1 in
// column 1 has the wall behind it and car 2 ahead; car 2 has the wall west
// and car 3 east; car 3 alone is free. A wall blocks for good, so car 1 is
// boxed in by blockers that are boxed in themselves.
TEST(LotDifficultyTest, AWallCountsAsABlockerThatNeverMoves) {
    PuzzleLot lot;
    lot.columns = 3;
    lot.rows = 4;
    lot.walls = {{LotEdge::South, 1, 1}, {LotEdge::West, 2, 2}};
    lot.cars = {{"car", 1, 0, true}, {"car", 0, 2, false}, {"car", 2, 2, true}};
    const LotDifficulty d = LotDifficulty::Measure(lot);
    EXPECT_EQ(d.freeAtFirst, 1);
    EXPECT_EQ(d.crossed, 1);
    EXPECT_EQ(d.chain, 3);
    lot.walls.clear();
    const LotDifficulty open = LotDifficulty::Measure(lot);
    EXPECT_EQ(open.freeAtFirst, 3);
    EXPECT_EQ(open.chain, 1);
}

}  // namespace
