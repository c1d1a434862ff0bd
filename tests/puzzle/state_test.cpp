/*
 * Drives the puzzle scene through game over, completion, reward claims and scene changes, and
 * checks the state, dialogues, headers and prefs that result. The tests mostly call the managers
 * directly instead of driving cars, then step time past the delay or slide they are about. Several
 * open the scene again, either to start each case afresh or to make it load with a prepared
 * balance. The last test checks that the shared event channel does not gather subscribers over
 * such reloads.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/DelegateEventChannel.h"
#include "puzzle/GameOverManager.h"
#include "puzzle/LevelCompleteManager.h"
#include "puzzle/UIManager.h"
#include "tests/puzzle/HandLots.h"

namespace {

using puzzle::GameState;
using puzzle_testing::HandLotFixture;

// The manager accessors read the static pointers on each call, because a reload replaces the
// scene's objects and a reference kept from before it would dangle.
class PuzzleStateTest : public HandLotFixture {
protected:
    void SetUp() override {
        HandLotFixture::SetUp();
        Open();
    }
    puzzle::GameOverManager& Over() { return *puzzle::GameOverManager::Instance; }
    puzzle::LevelCompleteManager& Complete() { return *puzzle::LevelCompleteManager::Instence; }
    float HeaderY(const char* name) { return Find(name).GetComponent<engine::RectTransform>()->anchoredPosition.y; }
    std::string CoinText() { return Find("CoinTextParent/CoinText").GetComponent<engine::Text>()->text; }
};

// The checks stand at 0.9 and 1.1 seconds, either side of the one-second delay. Until it runs out
// the state stays at MainMenu, the state a freshly opened lot is in.
TEST_F(PuzzleStateTest, AGameOverComesASecondAfterTheContact) {
    EXPECT_EQ(Game().gamestate, GameState::MainMenu);
    Over().GameOver(0);
    StepSeconds(0.9);
    EXPECT_TRUE(Game().IsMainMenuState());
    StepSeconds(0.2);
    EXPECT_TRUE(Game().IsGameOverState());
    EXPECT_EQ(prefs.GetInt("LevelAttemptRate"), 2);
    EXPECT_EQ(Plays("level_fail_alarm"), 1);
    EXPECT_TRUE(Active("GameOverDialogue"));
    EXPECT_FALSE(Active("MainMenuDialogue"));
}

// At 0.5 seconds the first contact has not changed the state yet, so the state alone would not
// turn the second away. Stepping on to 2.5 seconds passes both delays, so a second alarm or a
// second rise of the attempt count would show.
TEST_F(PuzzleStateTest, ASecondContactWithinTheDelayMakesOneGameOver) {
    Over().GameOver(0);
    StepSeconds(0.5);
    Over().GameOver(0);
    StepSeconds(2);
    EXPECT_TRUE(Game().IsGameOverState());
    EXPECT_EQ(prefs.GetInt("LevelAttemptRate"), 2);
    EXPECT_EQ(Plays("level_fail_alarm"), 1);
}

// The routine looks at the state before its one-second wait only.
TEST_F(PuzzleStateTest, TheGameOverRoutineChecksTheStateOnce) {
    struct Case {
        const char* name;
        GameState before;
        GameState during;
        GameState ends;
    };
    // The middle row is the surprising one: the level completes half a second into the wait, yet
    // the game over still replaces it. Only a completion that was there before the call holds it
    // off.
    const Case cases[] = {
        {"after the level completed", GameState::LevelComplete, GameState::LevelComplete, GameState::LevelComplete},
        {"completed during the wait", GameState::MainMenu, GameState::LevelComplete, GameState::GameOver},
        {"while playing", GameState::GamePlay, GameState::GamePlay, GameState::GameOver},
    };
    for (const Case& c : cases) {
        Open();
        Game().gamestate = c.before;
        Over().GameOver(0);
        StepSeconds(0.5);
        Game().gamestate = c.during;
        StepSeconds(1);
        EXPECT_EQ(Game().gamestate, c.ends) << c.name;
    }
}

TEST_F(PuzzleStateTest, ACompletionIsDroppedInGameOverAndInPlay) {
    for (const GameState state : {GameState::GameOver, GameState::GamePlay}) {
        Open();
        Game().gamestate = state;
        Complete().LevelComplete(0);
        StepSeconds(0.5);
        EXPECT_EQ(Game().gamestate, state);
        EXPECT_FALSE(Active("LevelCompleteDialogue"));
        // The default of 1 makes this hold whether the key was never written or still says 1.
        EXPECT_EQ(prefs.GetInt("Level", 1), 1);
    }
}

// The completion shows the panel, moves only the level header away, pays
// nothing yet and advances the stored progress.
TEST_F(PuzzleStateTest, ACompletionShowsThePanelAndAdvances) {
    // The headers need this time to slide into place; without it the later check could not tell a
    // header that moved away from one that never arrived.
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(HeaderY("GamePlayLevelNumberParent"), puzzle::UIManager::kShownY);
    Complete().LevelComplete(0);
    StepSeconds(1.2);
    EXPECT_TRUE(Game().IsLevelCompleteState());
    EXPECT_EQ(Game().finalRewardAmount, puzzle::GameManager::kLevelReward);
    EXPECT_TRUE(Active("LevelCompleteDialogue"));
    EXPECT_FLOAT_EQ(HeaderY("GamePlayLevelNumberParent"), puzzle::UIManager::kHiddenY);
    EXPECT_FLOAT_EQ(HeaderY("CoinTextParent"), puzzle::UIManager::kShownY);
    EXPECT_EQ(prefs.GetInt("Level"), 2);
    EXPECT_EQ(prefs.GetInt("LevelsIndex"), 2);
    EXPECT_EQ(prefs.GetInt("LevelAttemptRate"), 1);
    EXPECT_EQ(Plays("level_win"), 1);
}

TEST_F(PuzzleStateTest, AGameOverMovesBothHeadersAway) {
    StepSeconds(1.1);
    Over().GameOver(0);
    // This covers the one-second delay before the game over and then the slide of the headers.
    // Unlike a completion, it takes the coin header away too.
    StepSeconds(2.2);
    EXPECT_FLOAT_EQ(HeaderY("GamePlayLevelNumberParent"), puzzle::UIManager::kHiddenY);
    EXPECT_FLOAT_EQ(HeaderY("CoinTextParent"), puzzle::UIManager::kHiddenY);
}

// A claim of 100 with 250 stored: the store at once, the text after the
// reload; a second claim before the reload pays nothing.
TEST_F(PuzzleStateTest, AClaimPaysOnceAndReloads) {
    // SetUp has already opened the scene, so the balance is stored first and the scene opened
    // again for the coin text to start from 250.
    prefs.SetInt("cash", 250);
    Open();
    Complete().LevelComplete(0);
    Step(2);
    Game().DoubleReward(100);
    EXPECT_EQ(prefs.GetInt("cash"), 350);
    EXPECT_EQ(CoinText(), "250");
    Step();
    // Both ways to claim are tried again while the reload is pending, and the balance has to stay
    // at 350.
    Game().DoubleReward(100);
    Complete().ShowCoinAnimation();
    EXPECT_EQ(prefs.GetInt("cash"), 350);
    // The Ref turns false once its object is destroyed, which proves a real reload; the scene name
    // alone would be the same either way.
    const engine::Ref<puzzle::GameManager> before = &Game();
    StepSeconds(1.1);
    EXPECT_FALSE(before);
    EXPECT_EQ(SceneName(), shell::kPuzzleScene);
    EXPECT_EQ(CoinText(), "350");
}

// A claim near the int range fills the purse rather than wrap; a negative
// stored balance is paid onto as 0.
TEST_F(PuzzleStateTest, AClaimSaturatesAtTheTopAndNeverLeavesANegativeBalance) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // 2147483600 + 100 would pass the int maximum by 53, so the balance stops at the maximum. From
    // -40 the result is 100, not 60, because the debt is dropped before paying.
    for (const auto& [cash, paid] : {std::pair{2147483600, kMax}, std::pair{kMax, kMax}, std::pair{-40, 100}}) {
        prefs.SetInt("cash", cash);
        Open();
        Complete().LevelComplete(0);
        Step(2);
        Game().DoubleReward(100);
        EXPECT_EQ(prefs.GetInt("cash"), paid) << cash;
    }
}

TEST_F(PuzzleStateTest, TheClaimControlAloneAfterACompletionPaysFifty) {
    Complete().LevelComplete(0);
    Step(2);
    // No amount is chosen through DoubleReward first, so the claim falls back to the plain level
    // reward.
    Complete().ShowCoinAnimation();
    EXPECT_EQ(prefs.GetInt("cash"), puzzle::GameManager::kLevelReward);
}

// With no ad to show, the video control still hides itself, but nothing
// was watched: the bigger claim never appears and the plain one pays 50.
TEST_F(PuzzleStateTest, TheVideoControlHidesItselfEvenWithNoAdAndPaysNothingForIt) {
    engine::AdMediation::Get().SetFillAll(false);
    Complete().LevelComplete(0);
    Step(2);
    Press("LevelCompleteDialogue/WatchVideo");
    Step(2);
    EXPECT_FALSE(ActiveSelf("LevelCompleteDialogue/WatchVideo"));
    EXPECT_FALSE(Active("LevelCompleteDialogue/DoubleReward:150"));
    // The flag is still up after the video press, and it is the plain claim that lowers it.
    EXPECT_TRUE(Game().isauto_load);
    Press("LevelCompleteDialogue/DoubleReward:50");
    EXPECT_EQ(prefs.GetInt("cash"), 50);
    EXPECT_FALSE(Game().isauto_load);
}

TEST_F(PuzzleStateTest, TheLevelHeaderNamesTheCreatedLevel) {
    // Nothing stores a level 7, so the header can only have taken the number from the event's
    // argument.
    puzzle::LevelManager::instance->levelCreateFuncEvent.Invoke(7);
    EXPECT_EQ(Find("GamePlayLevelNumberText").GetComponent<engine::Text>()->text, "Level 7");
}

TEST_F(PuzzleStateTest, RetryResetsAndReloadsHomeLeaves) {
    Game().RetryBtn();
    // The dialogue is back before any frame is stepped, while the scene change is checked only
    // after one.
    EXPECT_TRUE(Active("MainMenuDialogue"));
    Step();
    EXPECT_EQ(SceneName(), shell::kPuzzleScene);
    Game().gomenu();
    Step();
    EXPECT_EQ(SceneName(), shell::kMenuScene);
}

// The shared channel outlives the scene but holds only the subscribers of
// the loaded one: the swipe detector and the lot being played.
TEST_F(PuzzleStateTest, TheChannelForgetsTheSubscribersOfAnUnloadedScene) {
    auto& channel = puzzle::DelegateEventChannel::Shared();
    EXPECT_EQ(channel.player_transfer.count(), 1u);
    EXPECT_EQ(channel.Add_Count.count(), 1u);
    Open();
    // A count of 2 here would mean that the first scene's subscriber had stayed behind after the
    // reload.
    EXPECT_EQ(channel.player_transfer.count(), 1u);
    EXPECT_EQ(channel.Add_Count.count(), 1u);
    engine::SceneManager::Get().LoadScene(shell::kMenuScene);
    Step();
    EXPECT_EQ(channel.player_transfer.count(), 0u);
    EXPECT_EQ(channel.Add_Count.count(), 0u);
    // With nobody subscribed this call has nothing to reach, and the test passes by returning from
    // it.
    channel.Add_Count.Invoke(1);
}

}  // namespace
