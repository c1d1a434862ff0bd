/*
 * Checks the shipped parking levels as data: that a bus can get through them, that the table
 * matches what the generator makes, that rewards and difficulty climb, and that triggers name
 * things their level has. The fixture loads the table once and its tests read that list through a
 * const reference. Tests of the route proof load their own levels and break copies, so that a
 * proof which accepted everything would be noticed. Checks inside loops add the level's name or
 * number to the failure where it helps to find it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/vehicle/BusTable.h"
#include "parking/LevelDifficulty.h"
#include "parking/ParkingLevelGenerator.h"
#include "parking/ParkingLevelTable.h"
#include "parking/RouteProof.h"
#include "tests/support/GoldenFile.h"

namespace {

using parking::ParkingLevel;
using parking::RouteProof;
using testing_support::SameAsFile;

// Room the proof leaves on every side of the bus.
constexpr float kSafetyMargin = 0.2f;
// Levels are compared in groups of size() / 10, rounded down: 45 levels would give groups of 4.
constexpr int kDecile = 10;
// A reward may fall this far below the one before it: after 500, 450 passes and 449 fails.
constexpr int kAllowedRewardDip = 50;
constexpr int kMinReversingLevels = 10;
// These last levels are measured against all the ones before them, so the table has to hold more
// than this many.
constexpr std::size_t kHardLevels = 20;

// A load error fails the test but the list is still returned, since gtest's ASSERT macros need a
// function returning void. A test that must not run on a short list checks the size itself.
std::vector<ParkingLevel> LoadLevels() {
    std::string error;
    auto levels = parking::ParkingLevelTable::Load(parking::ParkingLevelTable::DefaultFile(), error);
    EXPECT_EQ(error, "");
    return levels;
}

// The shortest and the longest bus of the garage.
std::vector<engine::BusSpec> SmallestAndLargest() {
    std::string error;
    auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    EXPECT_EQ(error, "");
    // Dereferencing the iterators of an empty range would be undefined, so an empty table ends
    // here. A table with one bus returns that bus twice.
    if (buses.empty()) return {};
    const auto [shortest, longest] = std::ranges::minmax_element(
        buses, [](const engine::BusSpec& a, const engine::BusSpec& b) { return a.length < b.length; });
    return {*shortest, *longest};
}

// Relies on the order above, shortest first, and needs a bus table with at least one entry. The
// margin is already part of the envelope.
parking::BusEnvelope LargestBus() { return parking::BusEnvelope::Of(SmallestAndLargest().back(), kSafetyMargin); }

// gtest makes a new fixture object for each test, so the list is static and is loaded once for the
// suite. Tests must not change it.
class ParkingLevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { levels_ = new std::vector<ParkingLevel>(LoadLevels()); }
    static void TearDownTestSuite() { delete levels_; }
    static const std::vector<ParkingLevel>& Levels() { return *levels_; }

private:
    static std::vector<ParkingLevel>* levels_;
};

// Null until SetUpTestSuite runs, so Levels() must not be called earlier, for instance while test
// parameters are being built.
std::vector<ParkingLevel>* ParkingLevelsTest::levels_ = nullptr;

TEST_F(ParkingLevelsTest, EveryLevelCanBeFinishedByTheSmallestAndTheLargestBus) {
    // Fatal, because an empty table would let the loops below pass without checking a level.
    ASSERT_EQ(Levels().size(), static_cast<std::size_t>(parking::ParkingLevelGenerator::kLevelCount));
    for (const engine::BusSpec& model : SmallestAndLargest()) {
        const parking::BusEnvelope bus = parking::BusEnvelope::Of(model, kSafetyMargin);
        // Check returns an empty string for a level that passes; other text is the complaint,
        // which EXPECT_EQ prints.
        for (const ParkingLevel& level : Levels())
            EXPECT_EQ(RouteProof::Check(level, bus), "") << model.name << ", " << level.name;
    }
}

TEST_F(ParkingLevelsTest, TheGeneratorMakesTheCheckedInFile) {
    // Compares with the same file LoadLevels reads, so a hand edit to it, or a generator change
    // without a new file, fails here.
    EXPECT_TRUE(SameAsFile(parking::ParkingLevelGenerator::GenerateJson(), parking::ParkingLevelTable::DefaultFile()))
        << "run busline_parking_levels to regenerate assets/parking/levels.json";
}

TEST_F(ParkingLevelsTest, TheDifficultyTableIsTheLevelsOwn) {
    // Measured for the body the levels are laid out round, not for a bus picked from the garage,
    // so the table uses the same envelope as the difficulty test below.
    const auto table = parking::LevelDifficulty::Table(Levels(), parking::ParkingLevelGenerator::LaidOutFor());
    EXPECT_TRUE(SameAsFile(table, std::filesystem::path(BUSLINE_SOURCE_DIR) / "docs/parking-difficulty.tsv"))
        << "run busline_parking_levels --table docs/parking-difficulty.tsv";
}

TEST_F(ParkingLevelsTest, IndicesNamesAndRewards) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < Levels().size(); ++i) {
        const ParkingLevel& level = Levels()[i];
        EXPECT_EQ(level.index, static_cast<int>(i));
        EXPECT_GT(level.reward, 0) << level.name;
        EXPECT_TRUE(names.insert(level.name).second) << level.name;
        // rfind from position 0 can match only at the start, which makes it a prefix test. Indices
        // count from 0 and names from 1: index 0 needs "Level 1: ".
        EXPECT_EQ(level.name.rfind("Level " + std::to_string(i + 1) + ": ", 0), 0u) << level.name;
        if (i > 0) {
            EXPECT_GE(level.reward, Levels()[i - 1].reward - kAllowedRewardDip) << level.name;
        }
    }
}

TEST_F(ParkingLevelsTest, RewardsRiseOverall) {
    const auto& levels = Levels();
    const std::size_t decile = levels.size() / kDecile;
    // With fewer than ten levels the group size is 0 and average() would divide by zero.
    ASSERT_GT(decile, 0u);
    auto average = [&](std::size_t from) {
        int sum = 0;
        for (std::size_t i = from; i < from + decile; ++i) sum += levels[i].reward;
        return sum / static_cast<int>(decile);
    };
    // The groups between the first and the last are left free; single steps are held by the
    // allowed dip above.
    EXPECT_LT(average(0), average(levels.size() - decile));
}

// The room left for the body the levels are laid out round shrinks from
// level to level, the last levels are tighter than any before them, and the
// difficulty score rises from decile to decile.
TEST_F(ParkingLevelsTest, DifficultyRisesToTheLastLevel) {
    const parking::BusEnvelope bus = parking::ParkingLevelGenerator::LaidOutFor();
    std::vector<parking::LevelDifficulty> difficulty;
    for (const ParkingLevel& level : Levels()) difficulty.push_back(parking::LevelDifficulty::Of(level, bus));
    ASSERT_EQ(difficulty.size(), static_cast<std::size_t>(parking::ParkingLevelGenerator::kLevelCount));
    // Unsigned subtraction: fewer levels than kHardLevels would wrap, which the size check above
    // guards against together with kLevelCount.
    const std::size_t hard = difficulty.size() - kHardLevels;
    float openTightest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < hard; ++i) openTightest = std::min(openTightest, difficulty[i].clearance);
    // Each hard level is held to one bound, the tightest clearance before them, and not to its
    // neighbour.
    for (std::size_t i = hard; i < difficulty.size(); ++i)
        EXPECT_LT(difficulty[i].clearance, openTightest) << Levels()[i].name;
    for (const parking::LevelDifficulty& d : difficulty) EXPECT_GT(d.clearance, 0);
    const std::size_t decile = difficulty.size() / kDecile;
    auto score = [&](std::size_t from) {
        float sum = 0;
        for (std::size_t i = from; i < from + decile; ++i) sum += difficulty[i].Score();
        return sum / static_cast<float>(decile);
    };
    // Starts at the second group, and levels that don't fill a last group are left out: 45 levels
    // in groups of 4 leave out one.
    for (std::size_t from = decile; from + decile <= difficulty.size(); from += decile)
        EXPECT_GT(score(from), score(from - decile)) << "levels " << from + 1 << " to " << from + decile;
}

TEST_F(ParkingLevelsTest, OneReverseTutorialThatEndsReversing) {
    const auto tutorials = std::count_if(Levels().begin(), Levels().end(),
                                         [](const ParkingLevel& l) { return l.reverseTutorial; });
    EXPECT_EQ(tutorials, 1);
    const auto tutorial = std::find_if(Levels().begin(), Levels().end(),
                                       [](const ParkingLevel& l) { return l.reverseTutorial; });
    // Fatal, since the iterator is dereferenced next.
    ASSERT_NE(tutorial, Levels().end());
    EXPECT_EQ(tutorial->index, parking::ParkingLevelGenerator::kReverseTutorialLevel);
    EXPECT_TRUE(RouteProof::EndsReversing(tutorial->route));
    const auto reversing = std::count_if(Levels().begin(), Levels().end(),
                                         [](const ParkingLevel& l) { return RouteProof::EndsReversing(l.route); });
    EXPECT_GE(reversing, kMinReversingLevels);
}

TEST_F(ParkingLevelsTest, TriggersNameWhatTheLevelHas) {
    for (const ParkingLevel& level : Levels()) {
        auto platform = [&](const std::string& n) {
            return std::any_of(level.platforms.begin(), level.platforms.end(), [&](auto& p) { return p.name == n; });
        };
        auto blocker = [&](const std::string& n) {
            // An empty name means the trigger has no blocker in that slot, which is allowed.
            return n.empty() ||
                   std::any_of(level.blockers.begin(), level.blockers.end(), [&](auto& b) { return b.name == n; });
        };
        for (const parking::LevelTrigger& t : level.triggers) {
            constexpr int kControls = 4;
            // A trigger of this value needs no platform, but its blockers are still checked below.
            if (t.trigger != kControls) {
                EXPECT_TRUE(platform(t.platform)) << level.name;
            }
            EXPECT_TRUE(blocker(t.blocker) && blocker(t.blocker1)) << level.name;
        }
    }
}

// Each kind of level mechanism appears, with the trigger values that move it.
TEST_F(ParkingLevelsTest, EveryTriggerKindIsUsed) {
    std::set<int> used;
    std::set<std::string> kinds;
    for (const ParkingLevel& level : Levels()) {
        for (const auto& t : level.triggers) used.insert(t.trigger);
        for (const auto& p : level.platforms) kinds.insert(p.kind);
    }
    // Whole sets are compared, so a value that falls out of use fails as well as a new one; adding
    // a kind means extending these lists.
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(kinds, (std::set<std::string>{"lift", "ramp", "slider"}));
}

// The proof itself: a cone dropped on the route, or a blocker no trigger
// removes, must fail a level that otherwise passes.
TEST(ParkingRouteProofTest, CatchesAnObstacleOnTheRoute) {
    const parking::BusEnvelope bus = LargestBus();
    for (const ParkingLevel& original : LoadLevels()) {
        ParkingLevel broken = original;
        const parking::RoutePoint& mid = broken.route[broken.route.size() / 2];
        // The 0.4 lift is half the cone's 0.8 height, so it stands on the route point instead of
        // being sunk into it.
        broken.hurdles.push_back({mid.position + engine::Vector3{0, 0.4f, 0}, {0.5f, 0.8f, 0.5f}, 0, "cone"});
        EXPECT_NE(RouteProof::Check(broken, bus), "") << original.name;
    }
}

TEST(ParkingRouteProofTest, CatchesATurnTooTightAndAnOpenEnd) {
    const parking::BusEnvelope bus = LargestBus();
    // Copied by value, because the list returned by LoadLevels is gone after this statement.
    const ParkingLevel level = LoadLevels().front();
    ParkingLevel sharp = level;
    // Only the last heading turns, with its position kept, so the final step asks for 45 degrees
    // more than the route was laid out with.
    sharp.route.back().heading += 45;
    EXPECT_NE(RouteProof::Check(sharp, bus), "");
    ParkingLevel unfinished = level;
    // Moves the bay three bus lengths sideways while the route stays: for a 12 m bus, 36 m from
    // where the route ends.
    unfinished.finish.center.x += bus.length * 3;
    EXPECT_NE(RouteProof::Check(unfinished, bus), "");
}

}  // namespace
