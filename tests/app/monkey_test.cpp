/*
 * Plays the game with random input and checks that its rules hold, then breaks those rules on
 * purpose to see that the checker reports them. The first test feeds seeded taps to real sessions,
 * gathers the scenes reached, and writes a failing run's lines out as a script for replay. The
 * other two drive the checker directly: a first check must pass on a sound state, then one thing
 * is spoiled and the next check must return the exact message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameSession.h"
#include "app/Invariants.h"
#include "app/Monkey.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::IsSupersetOf;

// Long enough to leave the menu for a play scene; scripts/soak plays
// 100,000 events.
constexpr long kEvents = 1500;
// A ceiling, not a fixed wait: the loop that uses it stops as soon as the menu's controller
// exists.
constexpr int kFramesToTheMenu = 1200;  // the splash takes a few seconds

// The monkey's taps find the quit button too: a run that quits is followed
// by a second launch on the same data folder until the events are spent.
TEST(MonkeyTest, RandomPlayKeepsEveryInvariantOnEverySeed) {
    std::set<std::string> scenes;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        // One folder per seed, made outside the launch loop, so each relaunch finds the progress
        // the launch before it left.
        const testing_support::TempFolder folder("monkey");
        // A run that quits after 600 events leaves 900 of the 1500 for the next launch.
        for (long played = 0, launch = 0; played < kEvents; ++launch) {
            app::GameOptions options;
            options.dataDir = folder / "data";
            // Each launch shifts the seed, so a relaunch does not repeat the taps that led to the
            // quit.
            options.seed = seed + static_cast<std::uint32_t>(launch);
            app::GameSession game(options);
            const auto result = app::Monkey(game, options.seed).Run(kEvents - played);
            played += result.events;
            scenes.insert(result.scenes.begin(), result.scenes.end());
            if (result.failure.empty()) continue;
            const std::string replay = "monkey-seed-" + std::to_string(options.seed) + ".scn";
            std::ofstream out(replay);
            for (const auto& line : result.lines) out << line << '\n';
            ADD_FAILURE() << "seed " << options.seed << " after " << result.events << " events: " << result.failure
                          << "\n  replay: busline --headless --seed " << options.seed << " --script " << replay
                          << " (on the data folder as it was at launch " << launch << ")";
            // Ends this seed only; the failure is not fatal, so the remaining seeds still run.
            break;
        }
    }
    EXPECT_THAT(scenes, IsSupersetOf({"Splash", "MainMenu"}));
    EXPECT_THAT(scenes, Contains(AnyOf("GamePlay", "GamePlay2", "ParkingJam"))) << "the taps reach a play scene";
}

TEST(MonkeyTest, InvariantsCatchEachBrokenRule) {
    const testing_support::TempFolder folder("invariants");
    app::GameOptions options;
    options.dataDir = folder / "data";
    app::GameSession game(options);
    auto& prefs = engine::PrefsStore::Get();
    struct Case {
        const char* key;
        int before;
        int after;
        const char* broken;
    };
    for (const Case c :
         {Case{"cash", 5, -1, "\"cash\" is -1, below 0"}, Case{"levels", 4, 3, "\"levels\" fell from 4 to 3"},
          Case{"levels2", 19, 20, "\"levels2\" is 20, past 19"},
          Case{"levels2", 19, 18, "\"levels2\" fell from 19 to 18"}}) {
        // A new checker for each case, since a fall is judged against the value seen by an earlier
        // check: 4 is seen first, then 3 is reported.
        app::Invariants invariants;
        prefs.SetInt(c.key, c.before);
        EXPECT_EQ(invariants.Check(), std::nullopt) << c.key;
        prefs.SetInt(c.key, c.after);
        EXPECT_EQ(invariants.Check(), c.broken);
        // Clears the broken value, so that the next case's first check can pass.
        prefs.DeleteAll();
    }
}

// A controller kept past its scene (here by a wrong keep-on-load) is caught
// on the next frame.
TEST(MonkeyTest, InvariantsCatchAControllerAlivePastItsScene) {
    const testing_support::TempFolder folder("invariants-scene");
    app::GameOptions options;
    options.dataDir = folder / "data";
    app::GameSession game(options);
    auto& scenes = engine::SceneManager::Get();
    for (int frame = 0; frame < kFramesToTheMenu && !menu::MenuManager::instance; ++frame) game.StepFrame();
    ASSERT_TRUE(menu::MenuManager::instance) << "the splash leads to the menu";
    app::Invariants invariants;
    EXPECT_EQ(invariants.Check(), std::nullopt);
    scenes.DontDestroyOnLoad(menu::MenuManager::instance->gameObject());
    scenes.LoadScene(shell::kPuzzleScene);
    game.StepFrame();
    EXPECT_EQ(invariants.Check(), "the menu's controller is alive while \"ParkingJam\" runs");
}

}  // namespace
