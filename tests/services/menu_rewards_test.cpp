/*
 * Checks what the menu pays when a rewarded ad ends, in the saved values and on the panels. An
 * offer sets one of the menu's flags, and the end of the ad is matched against those flags in a
 * fixed order, so a flag left over from before can take the reward. The steps have an order too:
 * wait for a loaded ad, press the offer, let the ad run out, then check. Parking progress is saved
 * under "levels", driving progress under "levels2".
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/vehicle/BusTable.h"
#include "menu/LevelGrid.h"
#include "services/AdsManager.h"
#include "tests/menu/MenuFixture.h"

namespace {

using engine::AdKind;
using menu::LevelGrid;
using menu::MenuManager;

// Rewarded ads watched in the menu, through the real ad service and its SDK
// stand-in: the player presses the offer's button, the ad plays out, and the
// reward shows in the store and on the screen.
class MenuRewardsTest : public menu_testing::MenuFixture {
protected:
    engine::AdMediation& sdk = engine::AdMediation::Get();

    void SetUp() override {
        MenuFixture::SetUp();
        // With these two kinds unfilled, a rewarded ad is what can come on screen, as
        // WatchToTheEnd() expects when it checks what is showing before and after.
        sdk.SetFill(AdKind::Interstitial, false);
        sdk.SetFill(AdKind::AppOpen, false);
    }
    bool RewardedReady() { return sdk.IsRewardedAdReady(services::AdsManager::Instance->Rewarded_AdUnitId); }
    void WaitForRewardedAd() {
        for (int frame = 0; frame < 600 && !RewardedReady(); ++frame) Step();
        // A failed ASSERT in a helper leaves the helper, not the test, so the test's later checks
        // still run and may fail as well.
        ASSERT_TRUE(RewardedReady());
    }
    // The ad the last press asked for plays to its end (or is closed, as the outcome says).
    void WatchToTheEnd() {
        ASSERT_EQ(sdk.showing(), AdKind::Rewarded);
        StepSeconds(engine::AdMediation::kAdSeconds);
        ASSERT_FALSE(sdk.showing().has_value());
        StepSeconds(0.1);  // the garage's captions follow a moment later
    }
    // Finds the first bus with a price in the default bus table, so that the tests do not depend
    // on a fixed index. Returns -1 if there is none.
    int PricedBus() {
        std::string error;
        const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
        for (int i = 0; i < static_cast<int>(buses.size()); ++i)
            if (buses[i].price > 0) return i;
        return -1;
    }
    void OpenLockedBus(int bus) {
        Menu().OnGarageBtnClick();
        StepSeconds(0.5);
        Menu().CarButtonThumbnails(bus);
        StepSeconds(0.5);
    }
    // Saves the progress first and reloads, so that the menu is built from it, then presses the
    // level after it. With progress 2 that is "SelectLevel:3", the level the ad will open.
    void OfferParkingLevel(int progress) {
        prefs.SetInt("levels", progress);
        ReloadMenu();
        Menu().SelectParkingMode();
        Step();
        ASSERT_TRUE(Press("SelectLevel:" + std::to_string(progress + 1)));
    }
    // The driving counterpart, with its own key, mode and button names: progress 1 leads to
    // "SelectLevel_Driving:2".
    void OfferDrivingLevel(int progress) {
        prefs.SetInt("levels2", progress);
        ReloadMenu();
        Menu().SelectDrivingMode();
        Step();
        ASSERT_TRUE(Press("SelectLevel_Driving:" + std::to_string(progress + 1)));
    }
    // The child is given by its position under the button; at() throws if the button has fewer
    // children.
    static bool Shown(const engine::Ref<engine::Button>& button, int child) {
        return button->gameObject().children().at(child)->activeSelf();
    }
    // A level's state is read from the sprite name of its button, which the tests compare with the
    // entries of levelsFrame.
    const std::string& FrameOf(const engine::Ref<engine::Button>& button) {
        return button->gameObject().GetComponent<engine::Image>()->sprite;
    }
};

TEST_F(MenuRewardsTest, EachOfferPaysWhenItsAdEnds) {
    const int bus = PricedBus();
    // Rules out -1, for a table without a priced bus, and also index 0.
    ASSERT_GT(bus, 0);
    struct Case {
        const char* offer;
        std::function<void()> ask;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"free coins",
         [&] {
             ASSERT_TRUE(Press("MainPanel/OnShopBtnClick"));
             ASSERT_TRUE(Press("ShopPanel/OpenFreeCoins"));
             ASSERT_TRUE(Press("freeCoinsPanel/WatchVideo"));
         },
         [&] {
             EXPECT_TRUE(Active("rewardedCoinsPanel"));
             EXPECT_EQ(prefs.GetInt("cash"), 10) << "paid by the claim button, not by the ad";
             // In this offer the flag outlives the ad: the claim button clears it when it adds the
             // coins. In the other offers it is already clear when the ad is over.
             EXPECT_TRUE(Menu().freeCoins);
             ASSERT_TRUE(Press("rewardedCoinsPanel/ClaimCoins"));
             EXPECT_EQ(prefs.GetInt("cash"), 10 + MenuManager::kClaimedCoins);
             EXPECT_FALSE(Menu().freeCoins);
             EXPECT_FALSE(Active("rewardedCoinsPanel"));
         }},
        {"free bus",
         [&] {
             OpenLockedBus(bus);
             ASSERT_TRUE(Press("StorePanel/FreeCarAd"));
         },
         [&] {
             EXPECT_EQ(prefs.GetInt("Car " + std::to_string(bus)), 1);
             EXPECT_EQ(prefs.GetInt("currentPlayer"), bus);
             // Still the 10 set before the case, so the bus was unlocked without its price being
             // taken.
             EXPECT_EQ(prefs.GetInt("cash"), 10);
             EXPECT_FALSE(Menu().freeCarAd);
             EXPECT_FALSE(Menu().buyBtn->activeSelf());
             EXPECT_FALSE(Menu().watchVideoBtn->activeSelf());
             EXPECT_TRUE(Menu().startBtn->activeSelf());
             EXPECT_EQ(Menu().carInfo.at(bus).detailsTabTxt->text, "SELECTED");
             EXPECT_FALSE(Menu().carInfo.at(bus).lockImg->activeSelf());
         }},
        {"free parking level",
         [&] {
             OfferParkingLevel(2);
             ASSERT_TRUE(Press("rewardedLevelsPanel/FreeLevelAd"));
         },
         [&] {
             EXPECT_EQ(prefs.GetInt("levels"), 3);
             EXPECT_FALSE(Menu().freeLevel);
             const auto& grid = Menu().levels;
             // Progress went from 2 to 3, so button 3 takes the open frame and button 4 becomes
             // the next on offer, with the ad badge. The shine moves from 2 to 3 in the same way.
             EXPECT_EQ(FrameOf(grid.at(3)), Menu().levelsFrame.at(LevelGrid::kOpenFrame));
             EXPECT_FALSE(Shown(grid.at(3), LevelGrid::kAdBadge)) << "the opened level's badge is cleared";
             EXPECT_EQ(FrameOf(grid.at(4)), Menu().levelsFrame.at(LevelGrid::kNextFrame));
             EXPECT_TRUE(Shown(grid.at(4), LevelGrid::kAdBadge));
             EXPECT_TRUE(Menu().Shines.at(3)->activeSelf());
             EXPECT_FALSE(Menu().Shines.at(2)->activeSelf());
             StepSeconds(0.1);
             EXPECT_TRUE(grid.at(4)->interactable);
         }},
        {"free driving level",
         [&] {
             OfferDrivingLevel(1);
             ASSERT_TRUE(Press("rewardedLevelsPanel2/FreeLevelDriveAd"));
         },
         [&] {
             EXPECT_EQ(prefs.GetInt("levels2"), 2);
             // Parking progress has to stay untouched by a reward for driving.
             EXPECT_EQ(prefs.GetInt("levels"), 0);
             EXPECT_FALSE(Menu().freeLevelDriving);
             const auto& grid = Menu().drivingLevels;
             EXPECT_EQ(FrameOf(grid.at(2)), Menu().levelsFrame.at(LevelGrid::kOpenFrame));
             EXPECT_FALSE(Shown(grid.at(2), LevelGrid::kAdBadge));
             EXPECT_EQ(FrameOf(grid.at(3)), Menu().levelsFrame.at(LevelGrid::kNextFrame));
             EXPECT_TRUE(Menu().drivingShines.at(2)->activeSelf());
             EXPECT_FALSE(Menu().drivingShines.at(1)->activeSelf());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        // Cases share the saved values. Without the reset, the 3 stored by the parking case would
        // fail the driving case, which expects "levels" to be 0.
        prefs.SetInt("cash", 10);
        prefs.SetInt("levels", 0);
        prefs.SetInt("levels2", 0);
        ReloadMenu();
        // Has to come before the offer is pressed, since the case before has used up its ad.
        WaitForRewardedAd();
        c.ask();
        WatchToTheEnd();
        c.check();
    }
}

// A free level opens the one after the progress as read (a damaged negative
// progress reads as none) and never one past the last level.
TEST_F(MenuRewardsTest, AFreeLevelOpensTheNextFromTheProgressReadAndNoneAfterTheLast) {
    // Progress is compared with positions in the button list, so the last level is the size less
    // one.
    const int lastParking = static_cast<int>(Menu().levels.size()) - 1;
    const int lastDriving = static_cast<int>(Menu().drivingLevels.size()) - 1;
    struct Case {
        bool parking;
        int stored;
        int opened;
    };
    for (const Case c : {Case{true, -5, 1}, Case{true, lastParking, lastParking}, Case{false, -5, 1},
                         Case{false, lastDriving, lastDriving}}) {
        const char* key = c.parking ? "levels" : "levels2";
        SCOPED_TRACE(std::string(key) + " stored as " + std::to_string(c.stored));
        prefs.SetInt(key, c.stored);
        ReloadMenu();
        WaitForRewardedAd();
        // Calls the menu directly, because at the last level there is no following button to press
        // for an offer.
        if (c.parking)
            Menu().FreeLevelAd();
        else
            Menu().FreeLevelDriveAd();
        WatchToTheEnd();
        EXPECT_EQ(prefs.GetInt(key), c.opened);
    }
}

TEST_F(MenuRewardsTest, AnAdClosedEarlyPaysNothingAndKeepsTheFlag) {
    WaitForRewardedAd();
    // The ad still plays and closes, but without a reward. Progress stays at 0, level 1 keeps the
    // frame of the next level, and the flag stays set.
    sdk.SetOutcome(engine::AdOutcome::NoReward);
    OfferParkingLevel(0);
    ASSERT_TRUE(Press("rewardedLevelsPanel/FreeLevelAd"));
    WatchToTheEnd();
    EXPECT_EQ(prefs.GetInt("levels"), 0);
    EXPECT_TRUE(Menu().freeLevel);
    EXPECT_EQ(FrameOf(Menu().levels.at(1)), Menu().levelsFrame.at(LevelGrid::kNextFrame));
}

// A flag left set by an ad that never showed takes a later reward first, as
// the order of the menu's table says.
TEST_F(MenuRewardsTest, AnEarlierRowTakesTheRewardOfALaterRequest) {
    const int bus = PricedBus();
    prefs.SetInt("cash", 10);
    WaitForRewardedAd();
    OpenLockedBus(bus);
    // Stands for the leftover flag. The coins row comes before the bus row, so the reward opens
    // the coins panel and the bus stays locked.
    Menu().freeCoins = true;
    ASSERT_TRUE(Press("StorePanel/FreeCarAd"));
    WatchToTheEnd();
    EXPECT_TRUE(Active("rewardedCoinsPanel"));
    EXPECT_FALSE(Menu().freeCarAd);
    EXPECT_EQ(prefs.GetInt("Car " + std::to_string(bus)), 0) << "the bus is not unlocked";

    // The first half used up its ad, so the second needs a new one.
    WaitForRewardedAd();
    OfferDrivingLevel(0);
    // Set after OfferDrivingLevel(), since that reloads the menu. The parking row comes first:
    // "levels" goes to 1, "levels2" stays at 0, and the driving flag is still waiting.
    Menu().freeLevel = true;
    ASSERT_TRUE(Press("rewardedLevelsPanel2/FreeLevelDriveAd"));
    WatchToTheEnd();
    EXPECT_EQ(prefs.GetInt("levels"), 1);
    EXPECT_EQ(prefs.GetInt("levels2"), 0);
    EXPECT_TRUE(Menu().freeLevelDriving);
}

TEST_F(MenuRewardsTest, NoFlagSetPaysNothing) {
    // Compares the stored keys, not their values, so it notices a reward that writes a key not
    // there before.
    const auto keys = prefs.Keys();
    services::AdsManager::Instance->OnRewardedVideoComplete();
    EXPECT_EQ(prefs.Keys(), keys);
    EXPECT_FALSE(Active("rewardedCoinsPanel"));
}

}  // namespace
