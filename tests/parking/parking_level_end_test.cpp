/*
 * Checks what the end of a level leaves behind: stored cash and unlocked levels, panel figures,
 * ads, logged events and the scene that comes next. Tests seed the store, play a level, end it in
 * success or failure, use the panel's buttons and step through the loading delay before looking at
 * the new scene. Store and static flags survive a reload, and some tests rely on this by playing
 * twice. Just one test leaves interstitials available, since it counts them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/EventAnalytics.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/CoinCountUp.h"
#include "tests/parking/ParkingFixture.h"
#include "utilities/RManager.h"

namespace {

using engine::ProgressionEvent;
using engine::ProgressionStatus;
using parking::GamePlay_Manager;
using parking_testing::ParkingFixture;

class ParkingLevelEndTest : public ParkingFixture {
protected:
    // Returns a copy, so a list taken earlier does not change with later events.
    std::vector<ProgressionEvent> Progression() { return engine::ProgressionAnalytics::Get().progressionEvents(); }
    // Turns off the three kinds that cover the whole screen. Other kinds keep their fill, so the
    // doubling test can still expect an mrec to show.
    void NoFullScreenAds() {
        auto& sdk = engine::AdMediation::Get();
        sdk.SetFill(engine::AdKind::Interstitial, false);
        sdk.SetFill(engine::AdKind::Rewarded, false);
        sdk.SetFill(engine::AdKind::AppOpen, false);
    }
};

TEST_F(ParkingLevelEndTest, CompletionPaysAndUnlocksOnceAndNotOnAReplay) {
    NoFullScreenAds();
    struct Case {
        int level;
        int levelsBefore;
        int levelsAfter;
    };
    // The cases fit one rule: the stored count becomes the larger of itself and the level's index
    // plus one. Index 4 turns 4 into 5 but leaves 5 alone, index 2 cannot lower 5, the last level
    // ends at the level count, and -3 is lifted to 1.
    for (const Case c : {Case{4, 4, 5}, Case{4, 5, 5}, Case{2, 5, 5}, Case{kLevelCount - 1, kLevelCount, kLevelCount},
                         Case{kLevelCount - 1, kLevelCount - 1, kLevelCount}, Case{0, -3, 1}}) {
        prefs.SetInt("levels", c.levelsBefore);
        prefs.SetInt("cash", 10);
        Play(c.level);
        Finish();
        const int reward = levels.at(static_cast<std::size_t>(c.level)).reward;
        EXPECT_EQ(prefs.GetInt("levels"), c.levelsAfter) << c.level << " from " << c.levelsBefore;
        // The reward is paid in all these cases, replays included; just the unlock is held back.
        EXPECT_EQ(prefs.GetInt("cash"), 10 + reward);
        // The store is final already, but the labels count up to it and need this long to arrive.
        StepSeconds(shell::CoinCountUp::kSeconds);
        for (const auto& text : Manager().CashTxt) EXPECT_EQ(text->text, std::to_string(10 + reward)) << "the balance";
        EXPECT_EQ(Manager()._double_Levels_score->text, std::to_string(reward));
        EXPECT_EQ(Manager().RewardTxt->text, std::to_string(2 * reward));
        EXPECT_EQ(engine::Time::Get().timeScale(), 1);
    }
}

// The balance and the doubled offer stop at the top of the int range
// instead of wrapping negative.
TEST_F(ParkingLevelEndTest, RewardSumsSaturate) {
    NoFullScreenAds();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int cash;
        int reward;
        int cashAfter;
        const char* doubled;
    };
    // 2147483600 + 100 would be 2147483700, above the limit of 2147483647, so the balance stops
    // there; doubling the largest reward stops there too. A negative balance counts as 0: -50 and
    // 100 give 100, not 50.
    for (const Case c : {Case{2147483600, 100, kMax, "200"}, Case{0, kMax, kMax, "2147483647"},
                         Case{-50, 100, 100, "200"}, Case{kMax, kMax, kMax, "2147483647"}}) {
        // Set before Play, so the level is played with this reward.
        levels[3].reward = c.reward;
        prefs.SetInt("cash", c.cash);
        Play(3);
        Finish();
        EXPECT_EQ(prefs.GetInt("cash"), c.cashAfter) << c.cash << " + " << c.reward;
        EXPECT_EQ(Manager().RewardTxt->text, c.doubled) << c.reward;
    }
}

TEST_F(ParkingLevelEndTest, FailureChangesNoKey) {
    NoFullScreenAds();
    prefs.SetInt("levels", 2);
    prefs.SetInt("cash", 10);
    Play(2);
    // Taken after Play, so keys written while starting the level do not count against the failure.
    const auto keys = prefs.Keys();
    Crash();
    EXPECT_EQ(prefs.GetInt("levels"), 2);
    EXPECT_EQ(prefs.GetInt("cash"), 10);
    EXPECT_EQ(prefs.Keys(), keys);
    const auto& events = engine::EventAnalytics::Get().events();
    ASSERT_FALSE(events.empty());
    // Events number levels from 1, so index 2 is logged as 3.
    EXPECT_EQ(events.back(), "level_parking_3_failed");
    EXPECT_EQ(Progression().back(), (ProgressionEvent{ProgressionStatus::Fail, "level_fail_parking_3"}));
}

TEST_F(ParkingLevelEndTest, OnlyTheFirstCompletionOfTheFirstLevelAsksForTheReview) {
    NoFullScreenAds();
    Play(0);
    ASSERT_TRUE(utilities::RManager::instance);
    // The request is observed through this flag: lowered by hand, it must be up again after the
    // first completion and stay down after the second.
    services::AdsManager::Instance->NotshowApOpen = false;
    Finish();
    EXPECT_TRUE(GamePlay_Manager::once);
    EXPECT_TRUE(services::AdsManager::Instance->NotshowApOpen);
    services::AdsManager::Instance->NotshowApOpen = false;
    Play(0);
    Finish();
    EXPECT_FALSE(services::AdsManager::Instance->NotshowApOpen);
}

TEST_F(ParkingLevelEndTest, RewardDoubleDimsTheOfferAndPaysTheSecondShareOnce) {
    NoFullScreenAds();
    prefs.SetInt("cash", 0);
    Play(1);
    Finish();
    Manager().OnRewardDouble();
    // The second call stands for a repeated reward. The cash started at 0 and must end at twice
    // the reward, not three times.
    Manager().OnRewardDouble();
    EXPECT_EQ(Manager()._double_Levels_score->text, std::to_string(2 * levels[1].reward));
    EXPECT_FALSE(Manager().RewardDoubleBtn->activeSelf());
    EXPECT_FALSE(Manager().RewardArrow->enabled());
    EXPECT_FLOAT_EQ(Manager().twoXReward->alpha, GamePlay_Manager::kDoubledOfferAlpha);
    EXPECT_EQ(prefs.GetInt("cash"), 2 * levels[1].reward) << "a second reward on the same panel pays nothing more";
    EXPECT_TRUE(engine::AdMediation::Get().mrecShowing());
}

// What the completion panel shows, against the store: the wallet counts up
// to the balance, the card names the reward, and after the doubling ad the
// wallet counts on to the doubled balance and the card shows the doubled figure.
TEST_F(ParkingLevelEndTest, TheCompletionPanelShowsTheBalanceCountingUpAndTheDoubledReward) {
    NoFullScreenAds();
    prefs.SetInt("cash", 1000);
    Play(1);
    const int reward = levels[1].reward;
    PlaceBusAt("FinishPoint");
    // Stops on the very frame the panel opens, so that the wallet is caught while it is still
    // counting.
    for (int frame = 0; frame < 600 && !Active("CompletePanel"); ++frame) Step();
    ASSERT_TRUE(Active("CompletePanel"));
    engine::Text* wallet = nullptr;
    // Several labels show cash; the one wanted is active along with all its parents, which makes
    // it the visible one. The pointer is borrowed from the manager.
    for (const auto& text : Manager().CashTxt)
        if (text->gameObject().activeInHierarchy()) wallet = text.get();
    ASSERT_TRUE(wallet);
    const auto shown = [&] { return std::stoi(wallet->text); };
    const struct {
        const char* moment;
        std::function<void()> act;
        int before;
        int after;
        int card;
    } steps[] = {
        {"completed", [] {}, 1000, 1000 + reward, reward},
        {"doubled", [&] { Manager().OnRewardDouble(); }, 1000 + reward, 1000 + 2 * reward, 2 * reward},
    };
    // The second step builds on the first: it starts from the balance that the completion left.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.moment);
        step.act();
        // The store jumps to its new value at once and just the display lags, so leaving in the
        // middle of the count loses no cash.
        EXPECT_EQ(prefs.GetInt("cash"), step.after);
        // Half way the figure must lie strictly between the two balances; a full count-up more
        // then lets it arrive.
        StepSeconds(shell::CoinCountUp::kSeconds / 2);
        EXPECT_GT(shown(), step.before) << "counting up";
        EXPECT_LT(shown(), step.after);
        StepSeconds(shell::CoinCountUp::kSeconds);
        EXPECT_EQ(shown(), prefs.GetInt("cash")) << "the wallet holds the stored balance";
        EXPECT_EQ(Manager()._double_Levels_score->text, std::to_string(step.card));
    }
    EXPECT_TRUE(Active("twoXReward/DoubledStamp")) << "the offer says it was taken";
    EXPECT_FALSE(Active("twoXReward/RewardTxt"));
    EXPECT_FALSE(Active("twoXReward/RewardArrow")) << "no arrow pointing at nothing";
}

TEST_F(ParkingLevelEndTest, NextOnTheLastLevelGoesHomeFirstThenStartsOver) {
    NoFullScreenAds();
    Play(kLevelCount - 1);
    Finish();
    EXPECT_TRUE(Press("OnNext"));
    // Long enough for the loading delay of about 3.25 s that the failure panel test below
    // measures.
    StepSeconds(3.7);
    EXPECT_EQ(SceneName(), shell::kMenuScene);
    EXPECT_EQ(prefs.GetInt("parking"), 1);

    // The 1 stored by the first half is still in place, and that is what now sends Next to level 0
    // instead of the menu. The two halves cannot be swapped.
    Play(kLevelCount - 1);
    Finish();
    EXPECT_TRUE(Press("OnNext"));
    StepSeconds(3.7);
    EXPECT_EQ(SceneName(), shell::kParkingScene);
    EXPECT_EQ(menu::MenuManager::LevelNum, 0);
    EXPECT_TRUE(Manager().Levels.at(0)->activeSelf());
}

TEST_F(ParkingLevelEndTest, NextIsOneShotAndAdvancesTheLevel) {
    NoFullScreenAds();
    Play(2);
    Finish();
    EXPECT_TRUE(Press("OnNext"));
    // A second press while the first is still being carried out: were it taken, the level would go
    // from 2 to 4 instead of 3.
    Manager().OnNext();
    EXPECT_TRUE(Manager().oneBtnPressed);
    EXPECT_TRUE(Manager().next);
    StepSeconds(0.3);
    EXPECT_EQ(menu::MenuManager::LevelNum, 3);
    EXPECT_TRUE(Active("loadingPanel"));
    StepSeconds(3.4);
    EXPECT_EQ(menu::MenuManager::LevelNum, 3) << "a second press advanced nothing";
    // This counts from 1, so index 3 reads as 4.
    EXPECT_EQ(Manager().num, 4);
    EXPECT_FALSE(Manager().oneBtnPressed);
}

TEST_F(ParkingLevelEndTest, NextThenRetryPlaysNoClickAndNoSecondInterstitial) {
    auto& sdk = engine::AdMediation::Get();
    sdk.SetFill(engine::AdKind::AppOpen, false);
    sdk.SetFill(engine::AdKind::Rewarded, false);
    prefs.SetInt("sound", 0);
    Play(0);
    // An interstitial needs time to load. Without this wait a count of one could not be reached,
    // and the check that Restart shows no second one would mean little.
    for (int i = 0; i < 600 && !sdk.IsInterstitialReady(services::AdsManager::Instance->Interstitial_adUnitId); ++i)
        Step();
    ASSERT_TRUE(sdk.IsInterstitialReady(services::AdsManager::Instance->Interstitial_adUnitId));
    Finish();
    // Counted after the finish, so that just the clicks of the two calls below are compared.
    const int clicks = Plays("button_click");
    Manager().OnNext();
    EXPECT_EQ(sdk.showCount(engine::AdKind::Interstitial), 1);
    EXPECT_EQ(Plays("button_click"), clicks + 1);
    // Called with no frame since OnNext, so the flags that OnNext set are still up and must
    // silence both the click and the ad.
    Manager().Restart();
    EXPECT_EQ(Plays("button_click"), clicks + 1) << "next set oneBtnPressed";
    EXPECT_EQ(sdk.showCount(engine::AdKind::Interstitial), 1) << "next keeps the retry interstitial away";
}

TEST_F(ParkingLevelEndTest, LeavingTheFrozenFailurePanelWaitsThreeAndAQuarterRealSeconds) {
    NoFullScreenAds();
    Play(1);
    Crash();
    ASSERT_EQ(engine::Time::Get().timeScale(), 0);
    const int failed = GamePlay_Manager::createdCount;
    EXPECT_TRUE(Press("FailPanel/Restart"));
    EXPECT_TRUE(Active("loadingPanel"));
    // The waits bracket the delay: no new controller by 3.2 s, one by 3.3 s. With the time scale
    // at 0 the delay has to run on real time, or the reload would never come.
    StepSeconds(3.2);
    EXPECT_EQ(GamePlay_Manager::createdCount, failed) << "the failed level's controller is still the live one";
    StepSeconds(0.1);
    EXPECT_EQ(GamePlay_Manager::createdCount, failed + 1) << "the reload made a new controller";
    EXPECT_EQ(engine::Time::Get().timeScale(), 1);
}

TEST_F(ParkingLevelEndTest, LevelListOpensTheMenuOnItsGrid) {
    NoFullScreenAds();
    Play(1);
    Crash();
    EXPECT_TRUE(Press("FailPanel/OnLevels"));
    EXPECT_TRUE(menu::MenuManager::IsNext);
    // A repeated call during the delay must not keep the menu from opening.
    Manager().OnLevels();
    StepSeconds(3.4);
    EXPECT_EQ(SceneName(), shell::kMenuScene);
}

TEST_F(ParkingLevelEndTest, OneCompletionToNextCycleLogsItsProgressionInOrder) {
    NoFullScreenAds();
    Play(2);
    // Clears the start event logged by Play, so that the list begins with the completion.
    engine::ProgressionAnalytics::Get().Clear();
    Finish();
    EXPECT_TRUE(Press("OnNext"));
    StepSeconds(3.7);
    // The comparison fixes order and number alike: one completion, two equal starts of level 3,
    // then the start of level 4 once the next level has loaded.
    const std::vector<ProgressionEvent> expected{
        {ProgressionStatus::Complete, "level_complete_parking_3"},
        {ProgressionStatus::Start, "level_start_parking_3"},
        {ProgressionStatus::Start, "level_start_parking_3"},
        {ProgressionStatus::Start, "level_start_parking_4"},
    };
    EXPECT_EQ(Progression(), expected);
}

}  // namespace
