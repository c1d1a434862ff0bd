/*
 * Plays the first lot through to its completion dialogue, then checks which ad shows as the reward
 * is claimed. Each test starts from the same helper and claims by a direct call or by scripted
 * presses. Ads are waited for before the lot is completed, so a missing interstitial means none
 * was offered, not that none had loaded.
 */
#include <gtest/gtest.h>

#include "engine/sdk/AdMediation.h"
#include "puzzle/LevelCompleteManager.h"
#include "services/AdsManager.h"
#include "tests/puzzle/PuzzleGame.h"

namespace {

constexpr double kAdLoadSeconds = 10;

class ClaimAdsTest : public puzzle_testing::PuzzleGame {
protected:
    void CompleteWithAdsReady() {
        Open(0);
        auto& ads = engine::AdMediation::Get();
        const auto& service = *services::AdsManager::Instance;
        // Stops as soon as both ads are ready; the limit keeps a load that never comes from
        // hanging the test.
        for (double t = 0; t < kAdLoadSeconds && !(ads.IsInterstitialReady(service.Interstitial_adUnitId) &&
                                                   ads.IsRewardedAdReady(service.Rewarded_AdUnitId));
             t += 0.1)
            StepSeconds(0.1);
        // A failed ASSERT returns from this helper only, and the calling test runs on.
        ASSERT_TRUE(ads.IsInterstitialReady(service.Interstitial_adUnitId));
        puzzle::LevelCompleteManager::Instence->LevelComplete(0);
        Step(2);
        ASSERT_TRUE(Game().IsLevelCompleteState());
    }
};

TEST_F(ClaimAdsTest, AClaimOffersAnInterstitial) {
    CompleteWithAdsReady();
    Game().DoubleReward(puzzle::GameManager::kLevelReward);
    EXPECT_EQ(engine::AdMediation::Get().showing(), engine::AdKind::Interstitial);
}

TEST_F(ClaimAdsTest, AVideoWatchedFirstSparesTheClaimItsInterstitial) {
    CompleteWithAdsReady();
    Play("press LevelCompleteDialogue/WatchVideo\nads finish\nwait 2f\n");
    EXPECT_TRUE(Game().isauto_load);
    // This claim uses up the flag the finished video raised, so a later claim does not inherit it.
    Play("press LevelCompleteDialogue/DoubleReward:150\n");
    EXPECT_FALSE(engine::AdMediation::Get().showing().has_value());
    EXPECT_FALSE(Game().isauto_load);
    EXPECT_EQ(engine::PrefsStore::Get().GetInt("cash"), 150);
}

// The bigger claim is offered only once the video reports its reward: not
// for a video closed early.
TEST_F(ClaimAdsTest, TheBiggerClaimWaitsForTheVideosReward) {
    struct Case {
        const char* outcome;
        bool offered;
    };
    for (const Case c : {Case{"reward", true}, Case{"noreward", false}}) {
        SCOPED_TRACE(c.outcome);
        CompleteWithAdsReady();
        Play(std::string("ads outcome ") + c.outcome + "\npress LevelCompleteDialogue/WatchVideo\nwait 2f\n");
        EXPECT_EQ(engine::AdMediation::Get().showing(), engine::AdKind::Rewarded);
        // While the video still plays the button stays hidden, whichever outcome was set.
        EXPECT_FALSE(Active("LevelCompleteDialogue/DoubleReward:150"));
        Play("ads finish\nwait 2f\n");
        EXPECT_EQ(Active("LevelCompleteDialogue/DoubleReward:150"), c.offered);
    }
}

}  // namespace
