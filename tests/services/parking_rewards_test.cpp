/*
 * Plays a parking level to its failure or completion panel, has a rewarded ad watched from that
 * panel, and compares the stored prefs and the open scene with what they were before. Interstitial
 * and app-open ads get no fill, so the ad that shows after a button press has to be the rewarded
 * one. Each test sets its prefs before Play and ends the level before it presses the panel's
 * button; the last test leaves the level running and calls the reward callback itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/AdMediation.h"
#include "engine/ui/Text.h"
#include "tests/parking/ParkingFixture.h"

namespace {

using engine::AdKind;
using parking_testing::ParkingFixture;

// Rewarded ads watched on the parking result panels, through the real ad
// service: the panel that is up decides what the ad pays.
class ParkingRewardsTest : public ParkingFixture {
protected:
    engine::AdMediation& sdk = engine::AdMediation::Get();

    void SetUp() override {
        ParkingFixture::SetUp();
        sdk.SetFill(AdKind::Interstitial, false);
        sdk.SetFill(AdKind::AppOpen, false);
    }
    void WatchToTheEnd(const std::string& button) {
        // The ad needs some frames to load, so the wait is capped at 600 of them and fails there,
        // not in an endless loop.
        const auto& unit = services::AdsManager::Instance->Rewarded_AdUnitId;
        for (int frame = 0; frame < 600 && !sdk.IsRewardedAdReady(unit); ++frame) Step();
        ASSERT_TRUE(Press(button));
        ASSERT_EQ(sdk.showing(), AdKind::Rewarded);
        StepSeconds(engine::AdMediation::kAdSeconds);
        ASSERT_FALSE(sdk.showing().has_value());
    }
};

// The skip opens the next level only from the newest one and never past the last.
TEST_F(ParkingRewardsTest, SkipOnTheFailurePanelOpensTheMenuOnItsLevelList) {
    struct Case {
        int level;
        int levelsBefore;
        int levelsAfter;
    };
    // With level 3 as the newest, levels goes from 3 to 4. Replaying level 2 with 4 stored leaves
    // 4, and the last level has nothing after it, so its number stays.
    for (const Case c : {Case{3, 3, 4}, Case{2, 4, 4}, Case{kLevelCount - 2, kLevelCount - 2, kLevelCount - 1},
                         Case{kLevelCount - 1, kLevelCount - 1, kLevelCount - 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " with levels " + std::to_string(c.levelsBefore));
        prefs.SetInt("levels", c.levelsBefore);
        prefs.SetInt("cash", 10);
        // The flag is static and outlives each round, so it is cleared to prove that this round's
        // ad set it.
        menu::MenuManager::IsNext = false;
        Play(c.level);
        Crash();
        WatchToTheEnd("LevelSkipper/WatchVideo");
        EXPECT_EQ(prefs.GetInt("levels"), c.levelsAfter);
        EXPECT_EQ(prefs.GetInt("cash"), 10);
        EXPECT_TRUE(menu::MenuManager::IsNext);
        Step();
        EXPECT_EQ(SceneName(), shell::kMenuScene) << "at once, without the loading panel's wait";
    }
}

TEST_F(ParkingRewardsTest, DoublingOnTheCompletionPanelPaysTheSecondShare) {
    prefs.SetInt("cash", 10);
    Play(1);
    Finish();
    // Finish has already paid the reward once on top of the 10, so the ad has to add exactly the
    // same amount again.
    const int reward = levels[1].reward;
    ASSERT_EQ(prefs.GetInt("cash"), 10 + reward);
    WatchToTheEnd("twoXReward/WatchVideo");
    EXPECT_EQ(prefs.GetInt("cash"), 10 + 2 * reward);
    EXPECT_EQ(Manager()._double_Levels_score->text, std::to_string(2 * reward));
    EXPECT_FALSE(Manager().RewardDoubleBtn->activeSelf());
    EXPECT_TRUE(sdk.mrecShowing());
    EXPECT_EQ(SceneName(), shell::kParkingScene);
}

TEST_F(ParkingRewardsTest, AnAdClosedEarlyPaysNothing) {
    sdk.SetOutcome(engine::AdOutcome::NoReward);
    prefs.SetInt("levels", 3);
    Play(3);
    Crash();
    WatchToTheEnd("LevelSkipper/WatchVideo");
    // One frame is enough for a skip to open the menu, so a wrongly paid one would show here.
    Step();
    EXPECT_EQ(prefs.GetInt("levels"), 3);
    EXPECT_EQ(SceneName(), shell::kParkingScene);
    EXPECT_TRUE(Active("FailPanel"));
}

// While the level is played no result panel is up: a reward then pays nothing.
TEST_F(ParkingRewardsTest, ARewardWhileDrivingPaysNothing) {
    prefs.SetInt("cash", 10);
    prefs.SetInt("levels", 2);
    Play(2);
    const auto keys = prefs.Keys();
    // Calling the callback directly reaches the reward choice without a panel or an ad; the key
    // list taken before shows whether it stored anything new.
    services::AdsManager::Instance->OnRewardedVideoComplete();
    Step();
    EXPECT_EQ(prefs.Keys(), keys);
    EXPECT_EQ(prefs.GetInt("levels"), 2);
    EXPECT_EQ(SceneName(), shell::kParkingScene);
}

}  // namespace
