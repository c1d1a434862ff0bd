#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "puzzle/GameData.h"
#include "puzzle/GameOverManager.h"
#include "puzzle/LevelCompleteManager.h"
#include "tests/puzzle/HandLots.h"

namespace {

using puzzle_testing::HandLotFixture;

class LevelOrderTest : public HandLotFixture {
protected:
    puzzle::LevelManager& Levels() { return *puzzle::LevelManager::instance; }
    std::string Played() { return Level().gameObject().name(); }
    std::string Header() { return Find("GamePlayLevelNumberText").GetComponent<engine::Text>()->text; }
    std::vector<int> StoredOrder() { return puzzle::GameData::GetLevelRandomizationOrder().order; }
    // A player who has played before, at level number `level` and position `index`.
    void Returning(int level, int index) {
        prefs.SetInt("GameVersion1", 1);
        prefs.SetInt("Level", level);
        prefs.SetInt("LevelsIndex", index);
    }
    void CompleteTheLevel() {
        puzzle::LevelCompleteManager::Instence->LevelComplete(0);
        Step(2);
    }
    static bool IsPermutation(std::vector<int> order, int n) {
        std::sort(order.begin(), order.end());
        std::vector<int> identity(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) identity[static_cast<std::size_t>(i)] = i;
        return order == identity;
    }
};

TEST_F(LevelOrderTest, TheFirstRunStoresItsKeysAndPlaysTheFirstLot) {
    Open();
    EXPECT_EQ(prefs.GetString("LevelsRandomizationOrder"), "{\"order\":[0,1,2]}");
    EXPECT_EQ(prefs.GetInt("GameVersion1"), 1);
    EXPECT_TRUE(prefs.HasKey("cash"));
    EXPECT_EQ(prefs.GetInt("Level"), 1);
    EXPECT_FALSE(prefs.HasKey("LevelsIndex"));
    EXPECT_EQ(Played(), "0");
    EXPECT_EQ(Header(), "Level 1");
    EXPECT_EQ(Level().gameObject().parent()->name(), puzzle::LevelManager::kLevelParentName);
}

// The last lot of a pass: a new order, the number going on, the position
// back to the start; and the new pass does not open with the lot just played.
// Only the lot played is built: choosing it by the stored order and
// shuffling a new order at the end of a pass build none of the others.
TEST_F(LevelOrderTest, OnlyThePlayedLotIsBuilt) {
    prefs.SetString("LevelsRandomizationOrder", "{\"order\":[2,0,1]}");
    Returning(3, 3);
    Open();
    EXPECT_EQ(Played(), "1");
    EXPECT_EQ(testing_support::BuiltEntries(Levels().Levels), std::vector<int>{2});
    EXPECT_EQ(CountWith<puzzle::LevelInfo>(), 1);
    CompleteTheLevel();
    EXPECT_TRUE(IsPermutation(StoredOrder(), kLotCount));
    EXPECT_EQ(CountWith<puzzle::LevelInfo>(), 1);
}

TEST_F(LevelOrderTest, AFullPassReshufflesAndTheNumberGoesOn) {
    Returning(3, 3);
    Open();
    const std::string last = Played();
    CompleteTheLevel();
    EXPECT_EQ(prefs.GetInt("Level"), 4);
    EXPECT_EQ(prefs.GetInt("LevelsIndex"), 1);
    const auto order = StoredOrder();
    EXPECT_TRUE(IsPermutation(order, kLotCount));
    EXPECT_NE(std::to_string(order.front()), last);
    Open();
    EXPECT_EQ(Played(), std::to_string(order.front()));
    EXPECT_EQ(Header(), "Level 4");
}

TEST_F(LevelOrderTest, ALotBeforeTheLastKeepsTheOrder) {
    Returning(2, 2);
    Open();
    CompleteTheLevel();
    EXPECT_EQ(prefs.GetInt("Level"), 3);
    EXPECT_EQ(prefs.GetInt("LevelsIndex"), 3);
    EXPECT_EQ(StoredOrder(), (std::vector<int>{0, 1, 2}));
}

TEST_F(LevelOrderTest, WithoutTheShuffleAPassRewritesTheSameOrder) {
    prefs.SetString("LevelsRandomizationOrder", "{\"order\":[2,0,1]}");
    Returning(3, 3);
    Open();
    Levels().allowLevelsRandomizationOrderAfterAllLevelsPlayed = false;
    CompleteTheLevel();
    EXPECT_EQ(StoredOrder(), (std::vector<int>{2, 0, 1}));
}

// An edited store's position, beyond the list or below its start (INT_MIN
// would overflow on the way to a list index), is brought back and stored.
TEST_F(LevelOrderTest, APositionOutsideTheListIsBroughtBack) {
    struct Case {
        int stored;
        int brought;
        const char* played;
    };
    const Case cases[] = {{40, kLotCount, "1"},
                          {std::numeric_limits<int>::max(), kLotCount, "1"},
                          {0, 1, "2"},
                          {std::numeric_limits<int>::min(), 1, "2"}};
    for (const auto& c : cases) {
        prefs.SetString("LevelsRandomizationOrder", "{\"order\":[2,0,1]}");
        prefs.SetInt("LevelsIndex", c.stored);
        Open();
        EXPECT_EQ(prefs.GetInt("LevelsIndex"), c.brought) << c.stored;
        EXPECT_EQ(Played(), c.played) << c.stored;
    }
}

TEST_F(LevelOrderTest, TheTestSettingPlaysItsPositionWhateverIsStored) {
    prefs.SetString("LevelsRandomizationOrder", "{\"order\":[2,0,1]}");
    Returning(9, 3);
    testLevel = 1;
    Open();
    EXPECT_EQ(Played(), "0");
    EXPECT_EQ(Header(), "Level 2");
}

TEST_F(LevelOrderTest, AShortOrderIsReplacedByTheListsOwn) {
    prefs.SetString("LevelsRandomizationOrder", "{\"order\":[1]}");
    Open();
    EXPECT_EQ(StoredOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Played(), "0");
}

// The number counts on without end while the position runs round the list.
TEST_F(LevelOrderTest, TheNumberGrowsWhileThePositionWraps) {
    Open();
    std::vector<int> positions;
    for (int i = 0; i < 7; ++i) {
        Game().NextUnlock();
        positions.push_back(prefs.GetInt("LevelsIndex"));
    }
    EXPECT_EQ(prefs.GetInt("Level"), 8);
    EXPECT_EQ(positions, (std::vector<int>{2, 3, 1, 2, 3, 1, 2}));
}

// An edited store holding the int maximum keeps it rather than wrap (the
// sanitizer build would abort on the overflow).
TEST_F(LevelOrderTest, CountersAtTheIntMaximumStayThere) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Returning(kMax, kMax);
    prefs.SetInt("LevelAttemptRate", kMax);
    Open();
    Game().NextUnlock();
    EXPECT_EQ(prefs.GetInt("Level"), kMax);
    EXPECT_EQ(prefs.GetInt("LevelsIndex"), 1);
    puzzle::GameOverManager::Instance->GameOver(0);
    StepSeconds(2.2);
    EXPECT_EQ(prefs.GetInt("LevelAttemptRate"), kMax);
}

TEST_F(LevelOrderTest, AReshuffleNeverOpensWithTheLotJustPlayed) {
    Open();
    auto& levels = Levels();
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        engine::Random::Get().Seed(seed);
        levels.CurrentLevel = levels.Levels.back();
        levels.LevelsArrayReshuffle();
        EXPECT_NE(levels.Levels.front(), levels.CurrentLevel) << "seed " << seed;
    }
}

// A damaged stored order is logged and set back to the lots' own order; a
// lot is still played, and the pass ends in a sound order.
TEST_F(LevelOrderTest, ADamagedOrderNeverStopsTheGame) {
    const std::string deep = "{\"order\":[" + std::string(100000, '[') + std::string(100000, ']') + "]}";
    const std::string wide = "{\"order\":[0,[" + std::string(100000, '7') + ",\"" + std::string(100000, 'x') + "\"]]}";
    const std::string damaged[] = {deep, wide, "not json", "[0,1,2]", "{\"order\":5}", "{\"order\":[0,\"one\",2]}",
                                   "{\"order\":[0,7,1]}", "{\"order\":[-1,0,1]}", "{}", "{\"order\":[2,2,2]}",
                                   // 2^32 + 1, 2^32, 2^32 + 2: each wraps onto a lot when read as 32 bits
                                   "{\"order\":[4294967297,4294967296,4294967298]}"};
    for (const std::string& full : damaged) {
        const std::string text = full.substr(0, 60);
        engine::Log::Get().Clear();
        prefs.SetString("LevelsRandomizationOrder", full);
        Returning(3, 3);
        Open();
        ASSERT_TRUE(puzzle::LevelManager::instance->CurrentLevel) << text;
        const auto& lines = engine::Log::Get().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("LevelManager") != std::string::npos;
        })) << text;
        // A line shows an excerpt of the value, never the whole of it.
        for (const auto& line : lines) EXPECT_LT(line.size(), 200u) << text;
        EXPECT_EQ(StoredOrder(), (std::vector<int>{0, 1, 2})) << text;
        CompleteTheLevel();
        EXPECT_TRUE(IsPermutation(StoredOrder(), kLotCount)) << text;
    }
}

}  // namespace
