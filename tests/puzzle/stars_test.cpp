/*
 * Checks how a cleared lot is graded in stars from the swipes spent on it, and how that grade is
 * stored and shown. The rule is tested alone first; then a lot of four cars is played by touch,
 * and its result is followed from the move counter to the completion panel and the prefs. The
 * other tests hand clears straight to LotStars, to see what survives a worse clear, damaged data
 * and a new launch.
 */
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/ObjectFinder.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/LotResult.h"
#include "puzzle/LotStars.h"
#include "puzzle/PuzzleLotGenerator.h"
#include "shell/BuildList.h"
#include "tests/puzzle/HandLots.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using puzzle::LotStars;

constexpr Vector2 kStart{360, 500};
constexpr Vector2 kUp{0, 40};
constexpr Vector2 kDown{0, -40};
constexpr Vector2 kRight{40, 0};
constexpr double kRollSeconds = 2;

// Swipes made against the fewest a lot needs.
TEST(LotStarsRuleTest, ACleanClearEarnsThreeStarsAndWasteCostsThem) {
    struct Case {
        int moves;
        int least;
        int stars;
    };
    // Two stars reach up to a quarter over the fewest: 5 of 4 and 25 of 20 still earn them, while
    // 26 of 20 drops to one. Even 80 swipes for 20 keep one star.
    const Case cases[] = {{4, 4, 3}, {5, 4, 2}, {6, 4, 1}, {20, 20, 3}, {25, 20, 2}, {26, 20, 1}, {80, 20, 1}};
    for (const Case& c : cases) EXPECT_EQ(LotStars::Stars(c.moves, c.least), c.stars) << c.moves << " of " << c.least;
}

class LotStarsTest : public puzzle_testing::HandLotFixture {
protected:
    void SetUp() override {
        HandLotFixture::SetUp();
        Open();
        HandsOnly();
    }
    void SwipeCar(int number, Vector2 move) {
        // The touch starts at the same screen point whichever car is meant, so the car has to be
        // chosen before the finger goes down.
        Select(number);
        Touch(kStart, TouchPhase::Began);
        Touch(kStart + move, TouchPhase::Moved);
        Touch(kStart + move, TouchPhase::Ended);
        StepSeconds(kRollSeconds);
    }
};

// Car 1 bumps into car 2 first: five swipes for the four cars, two stars on
// the panel and in the store.
TEST_F(LotStarsTest, ABumpIntoABlockerCountsAndCostsAStar) {
    // Six swipes are made and the one across the axis goes uncounted, so the bump and the four
    // exits give 5.
    SwipeCar(1, kUp);
    SwipeCar(1, kRight);  // across its axis: no move
    SwipeCar(4, kDown);
    SwipeCar(3, kRight);
    SwipeCar(2, kUp);
    SwipeCar(1, kUp);
    EXPECT_EQ(Level().Moves, 5);
    StepSeconds(8);
    ASSERT_TRUE(Game().IsLevelCompleteState());
    EXPECT_EQ(Find("LevelCompleteDialogue/Moves").GetComponent<engine::Text>()->text, "Moves: 5 (fewest 4)");
    for (int i = 1; i <= LotStars::kMostStars; ++i) {
        const auto& star = *Find("LevelCompleteDialogue/Star " + std::to_string(i)).GetComponent<engine::Image>();
        EXPECT_EQ(star.color.a, (i <= 2 ? puzzle::LotResult::kLit : puzzle::LotResult::kUnlit).a) << i;
    }
    EXPECT_EQ(prefs.GetInt("PuzzleStars1"), 2);
    EXPECT_EQ(prefs.GetInt("PuzzleMoves1"), 5);
}

// The best clear is kept: fewer swipes and more stars never give way to
// a worse clear.
TEST_F(LotStarsTest, TheBestClearIsKept) {
    EXPECT_EQ(LotStars::Keep(2, 30, 20).stars, 1);
    EXPECT_EQ(LotStars::Keep(2, 20, 20).stars, 3);
    // Alone, 24 of 20 would earn two stars; getting 3 and 20 back shows that the stored best was
    // returned.
    const auto kept = LotStars::Keep(2, 24, 20);
    EXPECT_EQ(kept.stars, 3);
    EXPECT_EQ(kept.moves, 20);
    EXPECT_EQ(LotStars::Total(puzzle::PuzzleLotGenerator::kLotCount), 3);
}

// A stored result that cannot be one is ignored with a log line, counts
// no stars, and the next clear writes a sound one.
TEST_F(LotStarsTest, ADamagedStoredResultIsIgnoredAndLogged) {
    struct Case {
        const char* name;
        void (*damage)(engine::PrefsStore&);
    };
    const Case cases[] = {
        {"text for stars",
         [](engine::PrefsStore& p) {
             p.SetString("PuzzleStars3", "***");
             p.SetInt("PuzzleMoves3", 9);
         }},
        {"four stars",
         [](engine::PrefsStore& p) {
             p.SetInt("PuzzleStars3", 4);
             p.SetInt("PuzzleMoves3", 9);
         }},
        {"no stars",
         [](engine::PrefsStore& p) {
             p.SetInt("PuzzleStars3", 0);
             p.SetInt("PuzzleMoves3", 9);
         }},
        {"negative moves",
         [](engine::PrefsStore& p) {
             p.SetInt("PuzzleStars3", 3);
             // The lowest int is written as a subtraction because 2147483648 does not fit an int,
             // so negating it would give a wider type.
             p.SetInt("PuzzleMoves3", -2147483647 - 1);
         }},
        {"moves missing",
         [](engine::PrefsStore& p) {
             // The clear at the end of the previous case has stored its moves, so the key must be
             // deleted to be missing here.
             p.DeleteKey("PuzzleMoves3");
             p.SetInt("PuzzleStars3", 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Get().Clear();
        c.damage(prefs);
        EXPECT_FALSE(LotStars::Read(3));
        EXPECT_TRUE(engine::Log::Get().Contains("[LotStars] lot 3: ignoring a damaged stored result"));
        EXPECT_EQ(LotStars::Total(puzzle::PuzzleLotGenerator::kLotCount), 0);
        // The new clear is worse than the 9 moves some cases store, so 12 coming back shows that
        // damaged values do not compete as a best.
        const auto kept = LotStars::Keep(3, 12, 10);
        EXPECT_EQ(kept.stars, 2);
        EXPECT_EQ(kept.moves, 12);
    }
}

// Stars earned in one launch (three on lot 1, one on lot 7) are on the
// puzzle's card in the menu of the next.
TEST(LotStarsLaunchTest, StarsAreKeptAcrossLaunchesAndShownInTheMenu) {
    // Declared before both sessions, the folder is destroyed after them; the inner block ends the
    // first session before the second opens the same data.
    const testing_support::TempFolder folder("lot-stars");
    app::GameOptions options;
    options.dataDir = folder / "data";
    {
        app::GameSession game(options);
        game.StepFrame();
        LotStars::Keep(1, 5, 5);
        LotStars::Keep(7, 13, 10);
        engine::PrefsStore::Get().Commit();
    }
    app::GameSession game(options);
    // The wait is capped at 600 frames, so a launch that never reaches the menu fails at the
    // lookup below instead of hanging.
    for (int i = 0; i < 600 && engine::SceneManager::Get().GetActiveScene().name() != shell::kMenuScene; ++i)
        game.StepFrame();
    game.StepFrame();
    const auto found = app::ObjectFinder::Find("ModePanel");
    ASSERT_TRUE(found.object) << found.error;
    found.object->SetActive(true);
    game.StepFrame();
    const auto stars = app::ObjectFinder::Find("ModePanel/SelectParkingJamMode/Stars");
    ASSERT_TRUE(stars.object) << stars.error;
    EXPECT_EQ(stars.object->GetComponent<engine::Text>()->text, "4/90");
}

}  // namespace
