/*
 * Holds the checked-in table of puzzle lots to what the generator and the solver say about it. The
 * fixture loads the table once and its tests read that shared copy: one regenerates the files and
 * compares them, one puts the lots through grid and solver, and two look at how the lots change
 * from first to last. A separate test hands the solver a small lot built in place, so it does not
 * depend on the table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "puzzle/LotGrid.h"
#include "puzzle/LotSolver.h"
#include "puzzle/PuzzleLotGenerator.h"
#include "puzzle/PuzzleLotTable.h"

namespace {

using puzzle::PuzzleLot;
using puzzle::PuzzleLotGenerator;

constexpr int kLongestChain = 4;
// The first-lot numbers count from 1 while PuzzleLot::index counts from 0, so they are compared
// with index + 1: lot 5 is index 4.
constexpr int kFirstVanLot = 5;
constexpr int kFirstBusLot = 13;
constexpr int kFirstCartLot = 21;

// Binary mode keeps line endings as they are on disk, because the callers compare whole texts. A
// file that cannot be opened gives an empty string and not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
    // Comparing inside EXPECT_TRUE makes a mismatch print the hint below and not two whole files.
    EXPECT_TRUE(puzzle::PuzzleLotTable::ToJson(lots) == ReadFile(puzzle::PuzzleLotTable::DefaultFile()))
        << "run busline_puzzle_lots to regenerate assets/puzzle/lots.json";
    EXPECT_TRUE(PuzzleLotGenerator::MovesTable(lots) == ReadFile(puzzle::PuzzleLotTable::MovesFile()))
        << "run busline_puzzle_lots to regenerate assets/puzzle/moves.md";
}

// Every car stands on its own cells inside the lot, so Total_Cars, the count
// of cars built, is the count the lot must lose; and the plan moves each once.
TEST_F(PuzzleLotsTest, EveryCarFitsAndEveryLotHasAWayOut) {
    // Fatal, because the loop below would pass without checking anything if the table came back
    // empty.
    ASSERT_EQ(Lots().size(), static_cast<std::size_t>(PuzzleLotGenerator::kLotCount));
    for (const PuzzleLot& lot : Lots()) {
        puzzle::LotGrid grid(lot.columns, lot.rows);
        for (int i = 0; i < lot.totalCars(); ++i)
            EXPECT_TRUE(grid.Place(lot.cars[static_cast<std::size_t>(i)], i)) << "lot " << lot.index + 1 << " car " << i + 1;
        EXPECT_EQ(lot.totalCars(), PuzzleLotGenerator::CarCount(lot.index));
        const auto plan = puzzle::LotSolver::Solve(lot);
        ASSERT_TRUE(plan) << "lot " << lot.index + 1;
        EXPECT_EQ(static_cast<int>(plan->moves.size()), lot.totalCars());
        EXPECT_EQ(plan->rounds, lot.chain);
    }
}

TEST_F(PuzzleLotsTest, DifficultyRises) {
    for (std::size_t i = 1; i < Lots().size(); ++i) {
        const PuzzleLot& lot = Lots()[i];
        const PuzzleLot& before = Lots()[i - 1];
        // Neighbours may be equal; the strict comparison of the first and last lot after the loop
        // is what demands a real rise.
        EXPECT_GE(lot.totalCars(), before.totalCars()) << "lot " << i + 1;
        EXPECT_GE(lot.chain, before.chain) << "lot " << i + 1;
        EXPECT_GE(lot.columns * lot.rows, before.columns * before.rows) << "lot " << i + 1;
    }
    EXPECT_LT(Lots().front().totalCars(), Lots().back().totalCars());
    // A car in the last lots needs three others moved first.
    EXPECT_EQ(Lots().back().chain, kLongestChain);
}

TEST_F(PuzzleLotsTest, VansBusesAndCartsArriveInTheirLots) {
    auto has = [](const PuzzleLot& lot, const char* kind) {
        return std::any_of(lot.cars.begin(), lot.cars.end(), [&](const auto& c) { return c.kind == kind; });
    };
    int vanLots = 0;
    int busLots = 0;
    for (const PuzzleLot& lot : Lots()) {
        const int number = lot.index + 1;
        EXPECT_TRUE(number >= kFirstVanLot || !has(lot, "van")) << number;
        EXPECT_TRUE(number >= kFirstBusLot || !has(lot, "bus")) << number;
        // Unlike the van and bus checks this works both ways: lot 20 must have no hurdles and lot
        // 21 must have some, while a lot past the first van lot may still have no van.
        EXPECT_EQ(lot.hurdles.empty(), number < kFirstCartLot) << number;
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
    // Car 7 in column 3 is held by car 0 on row 1 and car 3 on row 4. Those are held in turn: car
    // 0 by cars 1 and 4, car 3 by cars 2 and 8.
    lot.cars = {{"car", 2, 1, false}, {"car", 1, 1, true}, {"car", 1, 3, true}, {"car", 2, 4, false},
                {"car", 4, 0, true},  {"car", 0, 0, true}, {"car", 1, 0, false}, {"car", 3, 2, true},
                {"car", 4, 3, true}};
    const auto plan = puzzle::LotSolver::Solve(lot);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->rounds, 3);
    ASSERT_EQ(plan->moves.size(), lot.cars.size());
    EXPECT_EQ(plan->moves.back().car, 7);
    // The order within a round matters too: the four cars that can leave at once are expected by
    // rising index, ahead of the cars they were blocking.
    const std::vector<int> firstRound{2, 4, 5, 8};
    for (std::size_t i = 0; i < firstRound.size(); ++i) EXPECT_EQ(plan->moves[i].car, firstRound[i]);
}

}  // namespace
