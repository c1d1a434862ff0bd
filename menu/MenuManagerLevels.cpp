/*
 * Starts play from the menu's mode and level panels. Parking and driving first open a level grid,
 * where a level within the player's progress starts loading and one beyond it opens a rewarded ad
 * popup; free drive and parking jam load at once. The choice of mode is left in static flags of
 * MenuManager. Both grids go through the same LevelGrid code and differ in the lists and the
 * progress passed to it.
 */
#include "menu/LevelGrid.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "shell/Progress.h"

namespace menu {
namespace {

// Requires the ad service to exist before a handler that uses it runs.
services::AdsManager& Ads() { return *services::AdsManager::Instance; }

int ParkingProgress() { return shell::Progress::Read(shell::Progress::kParking); }
int DrivingProgress() { return shell::Progress::Read(shell::Progress::kDriving); }

void Show(const engine::Ref<engine::GameObject>& panel) {
    if (panel) panel->SetActive(true);
}

// Writes all three flags together, so no earlier mode stays set beside the new one. Free drive has
// no flag and is recognised by all three being false.
void ChooseMode(bool parking, bool driving, bool jam) {
    MenuManager::ParkingMode = parking;
    MenuManager::DrivingMode = driving;
    MenuManager::ParkingJam = jam;
}

}  // namespace

void MenuManager::SelectParkingMode() {
    BtnClickSound();
    HidePanels();
    Show(LevelPanel);
    ChooseMode(true, false, false);
    Ads().LogEvent("ParkingModeStart");
}

void MenuManager::SelectDrivingMode() {
    BtnClickSound();
    HidePanels();
    Show(LevelPanel_Driving);
    ChooseMode(false, true, false);
    Ads().LogEvent("TaxiMode");
}

void MenuManager::SelectFreeMode() {
    BtnClickSound();
    HidePanels();
    Show(LoadingPanel);
    ChooseMode(false, false, false);
    Ads().LogEvent("FreeDrive");
    StartRoutine(LoadYourAsyncScene());
}

void MenuManager::SelectParkingJamMode() {
    BtnClickSound();
    HidePanels();
    Show(LoadingPanel);
    // The mode is set before the load routine starts, so it is in place whatever the routine does
    // first.
    ChooseMode(false, false, true);
    StartRoutine(LoadYourAsyncScene());
    Ads().LogEvent("ParkingJamStart");
}

// A level the grid does not have is never started: the gameplay scene would
// index its level roots with it.
void MenuManager::SelectLevel(int num) {
    if (!LevelGrid::Contains(levels, num)) return;
    // The level equal to the progress is still open: with a progress of 5, level 5 starts and
    // level 6 opens the popup. The popup comes up without hiding the panels first.
    if (ParkingProgress() < num) {
        Show(rewardedLevelsPanel);
        return;
    }
    BtnClickSound();
    LevelNum = num;
    StartLoading();
}

void MenuManager::SelectLevel_Driving(int num) {
    if (!LevelGrid::Contains(drivingLevels, num)) return;
    if (DrivingProgress() < num) {
        Show(rewardedLevelsPanel2);
        return;
    }
    BtnClickSound();
    LevelNum2 = num;
    StartLoading();
}

void MenuManager::StartLoading() {
    HidePanels();
    Show(LoadingPanel);
    StartRoutine(LoadYourAsyncScene());
}

void MenuManager::FreeLevelAd() {
    // Marks what the coming ad pays for; OnFreeLevelReward clears it and raises the stored parking
    // progress by one.
    freeLevel = true;
    Ads().ShowRewardedVideoAd();
}

void MenuManager::FreeLevelDriveAd() {
    freeLevelDriving = true;
    Ads().ShowRewardedVideoAd();
}

void MenuManager::OnLevelNextBtnClick() { BtnClickSound(); }

// Progress is read afresh on each call, so a change has to be stored before the grid is redrawn.
void MenuManager::LevelUiUpdate() { LevelGrid::Redraw(levels, Shines, levelsFrame, ParkingProgress()); }

void MenuManager::LevelDrivingUiUpdate() {
    LevelGrid::Redraw(drivingLevels, drivingShines, levelsFrame, DrivingProgress());
}

void MenuManager::free_levels_rewarded_object_off() { LevelGrid::ClearBadge(levels, Shines, ParkingProgress()); }

void MenuManager::driving_levels_rewarded_object_off() {
    LevelGrid::ClearBadge(drivingLevels, drivingShines, DrivingProgress());
}

}  // namespace menu
