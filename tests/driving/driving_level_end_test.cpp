/*
 * Ends levels by completing, failing or skipping them, and checks the money paid, the level
 * unlocked, the panels shown and the scene that follows. Each test loads a level or free drive,
 * then calls the controller or presses a panel button and steps time past the delay before reading
 * the result. Balance and progress live in the preferences "cash" and "levels2", which outlast a
 * scene load, so tests that depend on them set them before playing. Level indices count from 0,
 * while event names count from 1.
 */
#include <limits>
#include <utility>

#include "driving/DrivingFailRule.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"
#include "tests/driving/DrivingFixture.h"

namespace {

using driving_testing::DrivingFixture;

// A fixed reward, so the expected sums do not depend on the rewards in the level data.
constexpr int kReward = 300;

class DrivingLevelEndTest : public DrivingFixture {
protected:
    // The reward is overwritten after the load, because the list belongs to the controller of the
    // scene just loaded, and before the level is completed. The level is used as an index, so -1
    // for free drive must not be passed here.
    void PlayWithReward(int level) {
        Play(level);
        SkipIntro();
        Controller().Levels_score[static_cast<std::size_t>(level)] = kReward;
    }
    // The complete panel opens about 3 s after OnComplete(), so the extra 0.05 s puts the caller
    // just past its appearance and the payment.
    void Complete() {
        Controller().OnComplete();
        StepSeconds(3.05);
    }
    std::string Text(const engine::Ref<engine::Text>& text) { return text->text; }
    // Needs status and name to match in the same event, so a level that was only started does not
    // count as completed.
    bool Sent(engine::ProgressionStatus status, const std::string& name) {
        const auto& events = engine::ProgressionAnalytics::Get().progressionEvents();
        return std::find(events.begin(), events.end(), engine::ProgressionEvent{status, name}) != events.end();
    }
};

TEST_F(DrivingLevelEndTest, CompletingPaysOnceUnlocksTheNextAndOffersTheDouble) {
    prefs.SetInt("cash", 1000);
    // "levels2" holds the index of the furthest open level. Playing exactly that one, 4, is what
    // lets completion raise it to 5.
    prefs.SetInt("levels2", 4);
    PlayWithReward(4);
    Controller().OnComplete();
    StepSeconds(2.9);
    EXPECT_FALSE(Controller().completePanel->activeSelf());
    // Brings the total to 3.05 s: the panel is still closed at 2.9 s and open here.
    StepSeconds(0.15);
    EXPECT_TRUE(Controller().completePanel->activeSelf());
    EXPECT_TRUE(Controller().StarEffect->activeSelf());
    EXPECT_EQ(prefs.GetInt("cash"), 1300);
    for (const auto& text : Controller().CashTxt) EXPECT_EQ(Text(text), "300");
    EXPECT_EQ(Text(Controller().RewardTxt), "600");
    EXPECT_EQ(prefs.GetInt("levels2"), 5);
    EXPECT_EQ(Controller().Hud_Canvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(Sent(engine::ProgressionStatus::Complete, "level_complete_taxi_mode_5"));
    // A second completion in the same load shows the panel again and pays nothing.
    Complete();
    EXPECT_EQ(prefs.GetInt("cash"), 1300);
    // Grants the double without an advert. It adds the second share of 300 to the 1300 already
    // paid, giving 1600, and the button is withdrawn so that it cannot be asked for again.
    Controller().OnRewardDouble();
    EXPECT_EQ(Text(Controller()._double_Levels_score), "600");
    EXPECT_FALSE(Controller().RewardDoubleBtn->activeSelf());
    EXPECT_FALSE(Controller().RewardArrow->enabled());
    EXPECT_FLOAT_EQ(Controller().twoXReward->alpha, 0.48f);
    EXPECT_EQ(prefs.GetInt("cash"), 1600) << "the doubled figure shown is what the balance got";
}

// Through the real ad service: the panel's doubled figure is paid, and a
// second reward on the same panel pays nothing more.
TEST_F(DrivingLevelEndTest, DoublingTheRewardCreditsTheSecondShareOnce) {
    auto& sdk = engine::AdMediation::Get();
    sdk.SetFill(engine::AdKind::Rewarded, true);
    prefs.SetInt("cash", 1000);
    PlayWithReward(1);
    Complete();
    ASSERT_EQ(prefs.GetInt("cash"), 1000 + kReward);
    const auto& unit = services::AdsManager::Instance->Rewarded_AdUnitId;
    // An advert takes some frames to become ready. The loop stops as soon as it is, and gives up
    // after 600 frames so that a failed load cannot hang the test.
    for (int frame = 0; frame < 600 && !sdk.IsRewardedAdReady(unit); ++frame) Step();
    ASSERT_TRUE(Press("twoXReward/WatchVideo"));
    ASSERT_EQ(sdk.showing(), engine::AdKind::Rewarded);
    StepSeconds(engine::AdMediation::kAdSeconds);
    ASSERT_FALSE(sdk.showing().has_value());
    EXPECT_EQ(Text(Controller()._double_Levels_score), std::to_string(2 * kReward));
    EXPECT_EQ(prefs.GetInt("cash"), 1000 + 2 * kReward);
    // Repeats the service's completion callback by hand, as if the same advert had reported twice;
    // the balance has to stay at 1600.
    services::AdsManager::Instance->OnRewardedVideoComplete();
    Step();
    EXPECT_EQ(prefs.GetInt("cash"), 1000 + 2 * kReward);
}

// Rewards and road coins near the int range fill the purse rather than wrap;
// a negative stored balance is paid onto as 0.
TEST_F(DrivingLevelEndTest, CoinsSaturateAtTheTopAndNeverGoBelowZero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int cash;
        int reward;
        int paid;
        const char* doubled;
        int afterRoadCoin;
    };
    // 2147483600 + 100 would pass the int maximum of 2147483647 by 53, so the purse stops at the
    // maximum, while the doubled label still fits and reads 200. In the second case the doubling
    // itself has to be capped. In the third, -40 counts as 0, so the reward leaves 300 and not
    // 260.
    for (const Case c : {Case{2147483600, 100, kMax, "200", kMax}, Case{0, kMax, kMax, "2147483647", kMax},
                         Case{-40, kReward, kReward, "600", kReward + driving::Gameplay::kRoadCoin}}) {
        prefs.SetInt("cash", c.cash);
        Play(2);
        SkipIntro();
        Controller().Levels_score[2] = c.reward;
        Complete();
        EXPECT_EQ(prefs.GetInt("cash"), c.paid) << c.cash << " + " << c.reward;
        EXPECT_EQ(Text(Controller().RewardTxt), c.doubled) << c.reward;
        Controller().coin_addition();
        EXPECT_EQ(prefs.GetInt("cash"), c.afterRoadCoin);
    }
}

// A damaged negative progress reads as level 1 open: finishing it opens level 2.
TEST_F(DrivingLevelEndTest, FinishingTheFirstLevelOnANegativeProgressOpensTheSecond) {
    prefs.SetInt("levels2", -7);
    PlayWithReward(0);
    Complete();
    // Index 1 is the second level. Adding one to the stored -7 would have left it locked.
    EXPECT_EQ(prefs.GetInt("levels2"), 1);
}

TEST_F(DrivingLevelEndTest, ReplayingAnEarlierLevelPaysButUnlocksNothing) {
    prefs.SetInt("cash", 1000);
    // Progress is already one past the level played, so completing index 4 must neither raise it
    // nor pull it back.
    prefs.SetInt("levels2", 5);
    PlayWithReward(4);
    Complete();
    EXPECT_EQ(prefs.GetInt("cash"), 1300);
    EXPECT_EQ(prefs.GetInt("levels2"), 5);
}

TEST_F(DrivingLevelEndTest, TheLastLevelNeverUnlocksPastItAndNextLeadsHome) {
    prefs.SetInt("levels2", 19);
    PlayWithReward(19);
    Complete();
    // Index 19 is the last of the twenty levels; a 20 here would name a level that does not exist.
    EXPECT_EQ(prefs.GetInt("levels2"), 19);
    auto& next = Find("completePanel/onNext");
    EXPECT_EQ(next.GetComponent<engine::Image>()->color, (engine::Color{0.6f, 0.6f, 0.6f, 0.6f}));
    EXPECT_FALSE(next.GetComponent<engine::Animator>()->enabled());
    // The button is greyed and its animation stopped, but it still answers a press and leads to
    // the menu.
    Press("completePanel/onNext");
    StepSeconds(2.5);
    EXPECT_EQ(SceneName(), shell::kMenuScene);
    EXPECT_EQ(menu::MenuManager::LevelNum2, 19);
}

TEST_F(DrivingLevelEndTest, OnlyTheFirstLevelAsksForAReviewAndOnlyOnce) {
    for (const auto& [level, asks] : {std::pair{0, true}, std::pair{3, false}}) {
        PlayWithReward(level);
        // Cleared after the load, so only this completion can set it and the previous case's value
        // cannot leak in.
        services::AdsManager::Instance->NotshowApOpen = false;
        Complete();
        EXPECT_EQ(services::AdsManager::Instance->NotshowApOpen, asks) << level;
        EXPECT_EQ(Controller().oncee, asks) << level;
    }
}

TEST_F(DrivingLevelEndTest, NextGoesToTheFollowingLevelWithoutTheRetryPlacement) {
    PlayWithReward(2);
    Complete();
    Press("completePanel/onNext");
    EXPECT_TRUE(Controller().next);
    // The next index and the loading panel are in place well before the scene changes, which takes
    // about two seconds more.
    StepSeconds(0.3);
    EXPECT_EQ(menu::MenuManager::LevelNum2, 3);
    EXPECT_TRUE(Controller().loadingPanel->activeSelf());
    StepSeconds(2.1);
    EXPECT_EQ(SceneName(), shell::kDrivingScene);
    EXPECT_TRUE(Controller().levels.at(3)->activeSelf());
    // The flag must not survive the load, or the new level would start as if its next button had
    // already been pressed.
    EXPECT_FALSE(Controller().next);
}

TEST_F(DrivingLevelEndTest, FailingFreezesTheGameUntilRetryReloadsIt) {
    PlayWithReward(6);
    Controller().Failed();
    EXPECT_TRUE(Controller().failPanel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::Get().timeScale(), 0);
    // A failed level shows 0 earned, although its reward was set to 300.
    for (const auto& text : Controller().CashTxt) EXPECT_EQ(Text(text), "0");
    EXPECT_TRUE(Sent(engine::ProgressionStatus::Fail, "level_fail_taxi_mode_7"));
    Press("failPanel/restart");
    EXPECT_FLOAT_EQ(engine::Time::Get().timeScale(), 1);
    StepSeconds(1.9);
    EXPECT_TRUE(Controller().loadingPanel->activeSelf());
    // Brings the wait to 2.1 s: the loading panel is still up at 1.9 s, and the same level has
    // been loaded afresh here.
    StepSeconds(0.2);
    EXPECT_TRUE(Controller().levels.at(6)->activeSelf());
    EXPECT_FALSE(Controller().failPanel->activeSelf());
}

TEST_F(DrivingLevelEndTest, TheLevelSkipGoesHomeFromTheEleventhLevel) {
    // Index 10 is the eleventh level: skipping it returns to the menu and leaves the index alone.
    // Index 9 is the last from which a skip moves on, to 10.
    for (const auto& [level, scene, next] :
         {std::tuple{10, shell::kMenuScene, 10}, std::tuple{9, shell::kDrivingScene, 10}}) {
        PlayWithReward(level);
        Controller().Test_Next();
        StepSeconds(2.1);
        EXPECT_EQ(SceneName(), scene) << level;
        EXPECT_EQ(menu::MenuManager::LevelNum2, next) << level;
    }
}

// What fails a level: a hard hit on a building or a traffic car, leaving the
// city; a touch does not.
TEST_F(DrivingLevelEndTest, CrashingIntoABuildingOrLeavingTheCityFailsTheLevelAndSaysWhy) {
    using driving::DrivingFailRule;
    for (const auto& [tag, reason] : {std::pair{DrivingFailRule::kBuildingTag, DrivingFailRule::kCrashReason},
                                      std::pair{DrivingFailRule::kCarTag, DrivingFailRule::kCarCrashReason}}) {
        PlayWithReward(0);
        // Gone before the next load replaces the scene it belongs to.
        auto& rule = *Bus().gameObject().GetComponent<DrivingFailRule>();
        engine::GameObject struck(scene(), "Struck");
        struck.tag = tag;
        engine::Collision touch;
        touch.gameObject = &struck;
        // The speeds lie on either side of the limit: 14 km/h is a touch and 16 km/h a crash, both
        // converted to metres per second. The handler is called directly with a made-up collision,
        // so the result does not depend on simulated contact.
        touch.relativeVelocity = {0, 0, 14 / 3.6f};
        rule.OnCollisionEnter(touch);
        EXPECT_FALSE(Controller().failPanel->activeSelf()) << tag;
        touch.relativeVelocity = {0, 0, 16 / 3.6f};
        rule.OnCollisionEnter(touch);
        EXPECT_TRUE(Controller().failPanel->activeSelf()) << tag;
        EXPECT_EQ(Text(Controller().failReason), reason);
    }

    PlayWithReward(0);
    // Measured from the level's start, and far enough to be outside the city; the rule then gets
    // two frames to notice.
    Bus().rigidbody().MovePosition(levels[0].start + engine::Vector3{-1000, 0, 0});
    Step(2);
    EXPECT_TRUE(Controller().failPanel->activeSelf());
    EXPECT_EQ(Text(Controller().failReason), driving::DrivingFailRule::kLeftReason);
}

TEST_F(DrivingLevelEndTest, FreeDriveIsNeverFailed) {
    Play(-1);
    // A position that would count as leaving the city in a level, to show that free drive does not
    // apply the rule.
    Bus().rigidbody().MovePosition({-1000, 0, 0});
    Step(2);
    EXPECT_FALSE(Controller().failPanel->activeSelf());
}

}  // namespace
