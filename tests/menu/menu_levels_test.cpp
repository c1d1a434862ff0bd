/*
 * Checks the mode panel and the parking and driving level grids against stored progress. Progress
 * is a zero-based level index: levels up to it are open, the one after it is offered for a
 * rewarded ad, and the rest are locked. Parking uses "levels" and LevelNum, driving uses "levels2"
 * and LevelNum2. The usual path sets progress, rebuilds the menu, selects a mode and steps once
 * before the buttons are read. Pressing an open level starts an asynchronous scene load, pressing
 * the offered one only opens a panel, and out-of-range progress must neither break the grid nor be
 * rewritten.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/sdk/EventAnalytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "menu/LevelGrid.h"
#include "menu/LevelsPanel.h"
#include "services/AdsManager.h"
#include "tests/menu/MenuFixture.h"

namespace {

using menu::LevelGrid;
using menu::MenuManager;

class MenuLevelsTest : public menu_testing::MenuFixture {
protected:
    // Progress has to be stored before the reload so that the new menu starts from it. The step at
    // the end lets the menu update once before a test reads the buttons.
    void OpenParkingGrid(int progress) {
        prefs.SetInt("levels", progress);
        ReloadMenu();
        Menu().SelectParkingMode();
        Step();
    }
    void OpenDrivingGrid(int progress) {
        prefs.SetInt("levels2", progress);
        ReloadMenu();
        Menu().SelectDrivingMode();
        Step();
    }
    engine::Button& Level(int i) { return *Menu().levels.at(i); }
    engine::Button& DrivingLevel(int i) { return *Menu().drivingLevels.at(i); }
    // The marks are told apart by child position alone, so the LevelGrid constants have to match
    // the order of the children under each level button.
    static bool Shown(engine::Button& button, int child) {
        return button.gameObject().children().at(child)->activeSelf();
    }
    // The reference points into the button's Image, so it is good only while that component lives.
    static const std::string& FrameOf(engine::Button& button) {
        return button.gameObject().GetComponent<engine::Image>()->sprite;
    }
    const std::string& Frame(int entry) { return Menu().levelsFrame.at(entry); }
    static bool Pulsing(engine::Button& button) {
        return button.gameObject().GetComponent<engine::Animator>()->enabled();
    }
    bool Highlighted(int i) { return Menu().Shines.at(i)->activeSelf(); }
    // Counts the parking buttons that accept a press. For progress p inside the grid that is p + 2
    // while a next level exists: levels 0 to p and the offered one.
    int Pressable() {
        return static_cast<int>(
            std::count_if(Menu().levels.begin(), Menu().levels.end(), [](const auto& b) { return b->interactable; }));
    }
    std::string Label(const std::string& path) { return Find("ModePanel/" + path).GetComponent<engine::Text>()->text; }
    // Searches the whole record, so it tells that an event was logged, not when or how often.
    bool Logged(const std::string& event) {
        const auto& events = engine::EventAnalytics::Get().events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

TEST_F(MenuLevelsTest, GridsHoldTheirLevels) {
    EXPECT_EQ(Menu().levels.size(), 100u);
    EXPECT_EQ(Menu().Shines.size(), 100u);
    EXPECT_EQ(Menu().drivingLevels.size(), 20u);
    // The last index of each grid is looked up by name, which shows that button names and array
    // positions agree up to the end.
    EXPECT_EQ(&Find("SelectLevel:99"), &Level(99).gameObject());
    EXPECT_EQ(&Find("SelectLevel_Driving:19"), &DrivingLevel(19).gameObject());
}

TEST_F(MenuLevelsTest, FreshGridOpensLevelZeroAndOffersLevelOne) {
    OpenParkingGrid(0);
    auto& first = Level(0);
    EXPECT_EQ(FrameOf(first), Frame(LevelGrid::kOpenFrame));
    EXPECT_TRUE(Shown(first, LevelGrid::kOpenMark));
    EXPECT_TRUE(Shown(first, LevelGrid::kUnlockedMark));
    EXPECT_FALSE(Shown(first, LevelGrid::kLockMark));
    EXPECT_TRUE(Highlighted(0));
    EXPECT_TRUE(Pulsing(first));
    auto& next = Level(1);
    EXPECT_EQ(FrameOf(next), Frame(LevelGrid::kNextFrame));
    EXPECT_TRUE(Shown(next, LevelGrid::kAdBadge));
    EXPECT_FALSE(Shown(next, LevelGrid::kLockMark));
    EXPECT_FALSE(Shown(next, LevelGrid::kOpenMark));
    EXPECT_TRUE(Pulsing(next));
    EXPECT_FALSE(Highlighted(1));
    // The first locked level, one in the middle and the last one.
    for (const int locked : {2, 50, 99}) {
        EXPECT_EQ(FrameOf(Level(locked)), Frame(LevelGrid::kLockedFrame)) << locked;
        EXPECT_TRUE(Shown(Level(locked), LevelGrid::kLockMark)) << locked;
        EXPECT_FALSE(Pulsing(Level(locked))) << locked;
        EXPECT_FALSE(Level(locked).interactable) << locked;
    }
    EXPECT_TRUE(first.interactable);
    EXPECT_TRUE(next.interactable);
    EXPECT_EQ(Pressable(), 2);
}

TEST_F(MenuLevelsTest, LockedPressShowsTheOfferAndLoadsNothing) {
    OpenParkingGrid(0);
    // Level 1 is the offered one, so the press is accepted, yet LevelNum stays 0 and no load
    // begins.
    EXPECT_TRUE(Press("SelectLevel:1"));
    EXPECT_TRUE(Active("rewardedLevelsPanel"));
    EXPECT_TRUE(Active("LevelPanel"));
    EXPECT_FALSE(Active("LoadingPanel"));
    EXPECT_EQ(Menu().asyncLoad, nullptr);
    EXPECT_EQ(MenuManager::LevelNum, 0);
    EXPECT_TRUE(Press("rewardedLevelsPanel/FreeLevelAd"));
    EXPECT_TRUE(Menu().freeLevel);
    // Long enough for the ad to run and pay out. The scene must still be the menu afterwards: the
    // reward opens the level but does not start it.
    StepSeconds(6);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(prefs.GetInt("levels"), 1) << "the watched ad opens the offered level";
    EXPECT_FALSE(Menu().freeLevel);
}

TEST_F(MenuLevelsTest, OpenLevelPressStartsItsLoad) {
    // With progress 3, levels 0 to 3 are open, so level 2 starts without an offer even though it
    // is not the newest.
    OpenParkingGrid(3);
    EXPECT_TRUE(Press("SelectLevel:2"));
    EXPECT_EQ(MenuManager::LevelNum, 2);
    EXPECT_TRUE(MenuManager::ParkingMode);
    EXPECT_TRUE(Active("LoadingPanel"));
    EXPECT_FALSE(Active("LevelPanel"));
    ASSERT_NE(Menu().asyncLoad, nullptr);
    RunUntilScene("GamePlay", 10);
}

TEST_F(MenuLevelsTest, ModeCountersRead) {
    struct Case {
        int levels, levels2, puzzleLevel;
        const char *parking, *driving, *jam;
    };
    // Parking shows its progress held between 0 and 100, so 150 reads "100" and -4 reads "0". The
    // jam counter is one less than the stored index and not below zero: 11 reads "10", while 1 and
    // -6 both read "0".
    const Case cases[] = {
        {0, 0, 0, "0", "0", "0"},         {7, 7, 1, "7", "7", "0"},    {100, 19, 11, "100", "19", "10"},
        {150, 10, 12, "100", "10", "11"}, {10, 9, 10, "10", "9", "9"}, {-4, -2, -6, "0", "0", "0"},
    };
    for (const auto& c : cases) {
        prefs.SetInt("levels", c.levels);
        prefs.SetInt("levels2", c.levels2);
        // A zero in the table means that the key is not written. That row has to come first, since
        // later rows leave the key in the store.
        if (c.puzzleLevel != 0) prefs.SetInt("LevelsIndex", c.puzzleLevel);
        // Hiding the panels and showing this one again makes it open anew for each row, with the
        // numbers just stored.
        Menu().HidePanels();
        Menu().ModePanel->SetActive(true);
        EXPECT_EQ(Label("SelectParkingMode/Completed"), c.parking) << c.levels;
        // The trailing space is part of the label's text.
        EXPECT_EQ(Label("SelectParkingMode/Total"), "/100 ");
        EXPECT_EQ(Label("SelectDrivingMode/Completed"), c.driving) << c.levels2;
        EXPECT_EQ(Label("SelectDrivingMode/Total"), "/20");
        EXPECT_EQ(Label("SelectParkingJamMode/Completed"), c.jam) << c.puzzleLevel;
        EXPECT_EQ(Label("SelectParkingJamMode/Total"), "/30");
    }
}

TEST_F(MenuLevelsTest, ScrollFollowsTheCurrentRow) {
    struct Case {
        int progress;
        float position;
    };
    // 100 and beyond, and below 0, leave the bar at the top where the scene put it.
    const Case cases[] = {{0, 1.0f},         {9, 1.0f},   {10, 0.8850001f}, {45, 0.55f},
                          {99, 0.01600003f}, {100, 1.0f}, {150, 1.0f},      {-3, 1.0f}};
    for (const auto& c : cases) {
        OpenParkingGrid(c.progress);
        EXPECT_FLOAT_EQ(menu::LevelsPanel::instance->scrollRect->value(), c.position) << c.progress;
    }
}

TEST_F(MenuLevelsTest, RewardedUnlockMovesTheHighlightAndTheBadge) {
    OpenParkingGrid(4);
    EXPECT_TRUE(Highlighted(4));
    EXPECT_TRUE(Shown(Level(5), LevelGrid::kAdBadge));
    // The new progress is written by hand and the two handlers are called directly, so the refresh
    // is tested without waiting for an ad.
    prefs.SetInt("levels", 5);
    Menu().LevelUiUpdate();
    Menu().free_levels_rewarded_object_off();
    EXPECT_TRUE(Shown(Level(5), LevelGrid::kOpenMark));
    EXPECT_EQ(FrameOf(Level(5)), Frame(LevelGrid::kOpenFrame));
    EXPECT_TRUE(Highlighted(5));
    EXPECT_FALSE(Highlighted(4));
    EXPECT_FALSE(Shown(Level(5), LevelGrid::kAdBadge));
    EXPECT_EQ(FrameOf(Level(6)), Frame(LevelGrid::kNextFrame));
    EXPECT_TRUE(Shown(Level(6), LevelGrid::kAdBadge));
    // The step lets the buttons update before they are counted: levels 0 to 5 are open and 6 is
    // offered, which makes 7.
    Step();
    EXPECT_EQ(Pressable(), 7);
}

TEST_F(MenuLevelsTest, ModeButtonsSetTheFlagsAndLogTheirEvents) {
    struct Case {
        const char* handler;
        const char* panel;
        bool parking, driving, jam;
        const char* event;
    };
    const Case cases[] = {
        {"SelectParkingMode", "LevelPanel", true, false, false, "ParkingModeStart"},
        {"SelectDrivingMode", "LevelPanel_Driving", false, true, false, "TaxiMode"},
        {"SelectFreeMode", "LoadingPanel", false, false, false, "FreeDrive"},
        {"SelectParkingJamMode", "LoadingPanel", false, false, true, "ParkingJamStart"},
    };
    for (const auto& c : cases) {
        // A fresh menu for each row, because the free and jam rows leave a scene load under way.
        ReloadMenu();
        // All three flags start as true, so a handler that sets its own flag but forgets to clear
        // the others fails. LevelNum gets a marker value that choosing a mode must not touch.
        MenuManager::ParkingMode = MenuManager::DrivingMode = MenuManager::ParkingJam = true;
        MenuManager::LevelNum = 7;
        Menu().HidePanels();
        Menu().ModePanel->SetActive(true);
        EXPECT_TRUE(Press(std::string("ModePanel/") + c.handler)) << c.handler;
        EXPECT_TRUE(Active(c.panel)) << c.handler;
        EXPECT_FALSE(Active("ModePanel")) << c.handler;
        EXPECT_EQ(MenuManager::ParkingMode, c.parking) << c.handler;
        EXPECT_EQ(MenuManager::DrivingMode, c.driving) << c.handler;
        EXPECT_EQ(MenuManager::ParkingJam, c.jam) << c.handler;
        EXPECT_EQ(MenuManager::LevelNum, 7) << c.handler;
        EXPECT_TRUE(Logged(c.event)) << c.handler;
        // The two modes with a level grid wait for a level to be picked; the other two start
        // loading at once.
        EXPECT_EQ(Menu().asyncLoad != nullptr, std::string(c.panel) == "LoadingPanel") << c.handler;
    }
}

TEST_F(MenuLevelsTest, FreeDriveAfterALevelGridLoadsTheDrivingScene) {
    // Opening the parking grid first leaves ParkingMode set. Free drive has to clear it, or the
    // mode flags would still say parking when the scene loads.
    OpenParkingGrid(0);
    Menu().BackBtnFun();
    EXPECT_TRUE(Active("ModePanel"));
    EXPECT_TRUE(Press("ModePanel/SelectFreeMode"));
    RunUntilScene("GamePlay2", 10);
    EXPECT_FALSE(MenuManager::ParkingMode || MenuManager::DrivingMode || MenuManager::ParkingJam);
}

TEST_F(MenuLevelsTest, DrivingGridOffersItsNextLevel) {
    OpenDrivingGrid(2);
    EXPECT_TRUE(Shown(DrivingLevel(2), LevelGrid::kOpenMark));
    EXPECT_TRUE(Menu().drivingShines.at(2)->activeSelf());
    EXPECT_TRUE(Shown(DrivingLevel(3), LevelGrid::kAdBadge));
    EXPECT_TRUE(DrivingLevel(3).interactable);
    EXPECT_FALSE(DrivingLevel(4).interactable);
    // Level 3 is the offered one, so the press brings up the driving grid's own panel and loads
    // nothing.
    EXPECT_TRUE(Press("SelectLevel_Driving:3"));
    EXPECT_TRUE(Active("rewardedLevelsPanel2"));
    EXPECT_FALSE(Active("LoadingPanel"));
    EXPECT_TRUE(Press("rewardedLevelsPanel2/FreeLevelDriveAd"));
    EXPECT_TRUE(Menu().freeLevelDriving);
    // Asking for the ad must not block the levels that are already open: level 1 still starts.
    EXPECT_TRUE(Press("SelectLevel_Driving:1"));
    EXPECT_EQ(MenuManager::LevelNum2, 1);
    EXPECT_TRUE(Active("LoadingPanel"));
}

TEST_F(MenuLevelsTest, LastDrivingLevelLeavesNoNextLevel) {
    // 19 is the last index of the 20 levels, so the offered level would be 20, which does not
    // exist. The grid has to show no ad badge at all.
    OpenDrivingGrid(19);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(Shown(DrivingLevel(i), LevelGrid::kOpenMark)) << i;
        EXPECT_FALSE(Shown(DrivingLevel(i), LevelGrid::kAdBadge)) << i;
        EXPECT_TRUE(DrivingLevel(i).interactable) << i;
    }
    EXPECT_TRUE(Pulsing(DrivingLevel(19)));
}

// Stored progress outside the grid: index what is there, write nothing.
TEST_F(MenuLevelsTest, ProgressBeyondTheGridShowsItFullyOpen) {
    // 100 is the first value past the last index, and INT_MAX is the one where computing progress
    // + 1 would overflow a signed int.
    for (const int progress : {100, 150, INT_MAX}) {
        OpenParkingGrid(progress);
        for (int i = 0; i < 100; ++i) {
            // Fatal checks, so a broken grid stops at its first bad level instead of reporting a
            // hundred.
            ASSERT_TRUE(Shown(Level(i), LevelGrid::kOpenMark)) << progress << " " << i;
            ASSERT_FALSE(Shown(Level(i), LevelGrid::kLockMark)) << progress << " " << i;
            ASSERT_FALSE(Shown(Level(i), LevelGrid::kAdBadge)) << progress << " " << i;
        }
        EXPECT_EQ(Pressable(), 100);
        EXPECT_EQ(prefs.GetInt("levels"), progress);
    }
}

// No writer stores a negative "levels"; a damaged store that holds one must
// not lock the first level behind an ad.
TEST_F(MenuLevelsTest, NegativeProgressReadsAsNoProgress) {
    // INT_MIN is the extreme case, where even subtracting one would overflow.
    for (const int progress : {-1, -5, INT_MIN}) {
        OpenParkingGrid(progress);
        EXPECT_TRUE(Shown(Level(0), LevelGrid::kOpenMark)) << progress;
        EXPECT_FALSE(Shown(Level(0), LevelGrid::kLockMark)) << progress;
        EXPECT_TRUE(Shown(Level(1), LevelGrid::kAdBadge)) << progress << ": level 1 is the next level";
        EXPECT_EQ(Pressable(), 2) << progress;
        EXPECT_EQ(prefs.GetInt("levels"), progress) << "reading writes nothing";
    }
    // The menu still holds the INT_MIN grid from the last pass, and level 0 must start from it
    // without an offer.
    EXPECT_TRUE(Press("SelectLevel:0"));
    EXPECT_FALSE(Active("rewardedLevelsPanel"));
    EXPECT_TRUE(Active("LoadingPanel"));
}

TEST_F(MenuLevelsTest, LevelPastTheGridIsNeverStarted) {
    // Progress far above each requested number means that a refusal can come only from the size of
    // the grid, not from a level being locked.
    prefs.SetInt("levels", 500);
    prefs.SetInt("levels2", 500);
    for (const int num : {100, 150, -1}) {
        Menu().SelectLevel(num);
        Menu().SelectLevel_Driving(num);
    }
    // 20 is the first index past the driving grid, while 100 plays that part for the parking grid.
    Menu().SelectLevel_Driving(20);
    EXPECT_EQ(Menu().asyncLoad, nullptr);
    EXPECT_EQ(MenuManager::LevelNum, 0);
    EXPECT_EQ(MenuManager::LevelNum2, 0);
    EXPECT_FALSE(Active("LoadingPanel"));
    EXPECT_FALSE(Active("rewardedLevelsPanel"));
    // With 500 still stored, these refreshes would leave the grid if they used progress as an
    // index unchecked. They have to finish and leave the main panel up.
    Menu().free_levels_rewarded_object_off();
    Menu().driving_levels_rewarded_object_off();
    Menu().LevelUiUpdate();
    Menu().LevelDrivingUiUpdate();
    EXPECT_TRUE(Active("MainPanel"));
}

}  // namespace
