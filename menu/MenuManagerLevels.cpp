/*
 * Takes the player from a mode choice to the loading scene. Selecting parking or driving opens
 * that mode's level panel, and a level picked there is checked against the grid and the stored
 * progress before StartLoading runs. Free drive and the jam have no level step and start loading
 * at once. The mode flags belong to the class, not to one menu object, and are set before loading
 * starts.
 */
#include "menu/Customization.h"
#include "menu/LevelGrid.h"
#include "menu/MenuManager.h"
#include "services/Shortcuts.h"
#include "shell/Progress.h"

namespace menu {
namespace {

using services::Ads;
using services::Show;

int ParkingProgress() { return shell::Progress::Read(shell::Progress::kParking); }
int DrivingProgress() { return shell::Progress::Read(shell::Progress::kDriving); }

// Writes all three flags each time, so no earlier mode stays on. Free drive is the case where all
// three are false.
void ChooseMode(bool parking, bool driving, bool jam) {
    MenuManager::ParkingMode = parking;
    MenuManager::DrivingMode = driving;
    MenuManager::ParkingJam = jam;
}

}  // namespace

void MenuManager::SelectParkingMode() {
    BtnClickSound();
    HidePanels();
    Show(LevelPanel, true);
    ChooseMode(true, false, false);
    if (auto* ads = Ads()) ads->LogEvent("ParkingModeStart");
}

void MenuManager::SelectDrivingMode() {
    BtnClickSound();
    HidePanels();
    Show(LevelPanel_Driving, true);
    ChooseMode(false, true, false);
    if (auto* ads = Ads()) ads->LogEvent("TaxiMode");
}

void MenuManager::SelectFreeMode() {
    BtnClickSound();
    HidePanels();
    Show(LoadingPanel, true);
    ChooseMode(false, false, false);
    if (auto* ads = Ads()) ads->LogEvent("FreeDrive");
    StartRoutine(LoadYourAsyncScene());
}

void MenuManager::SelectParkingJamMode() {
    BtnClickSound();
    HidePanels();
    Show(LoadingPanel, true);
    ChooseMode(false, false, true);
    StartRoutine(LoadYourAsyncScene());
    if (auto* ads = Ads()) ads->LogEvent("ParkingJamStart");
}

// A level the grid does not have is never started: the gameplay scene would
// index its level roots with it.
void MenuManager::SelectLevel(int num) {
    if (!LevelGrid::Contains(levels, num)) return;
    // Progress is the highest level open. With progress 4, levels 0 to 4 start, while 5 offers the
    // rewarded ad and leaves LevelNum alone.
    if (ParkingProgress() < num) {
        Show(rewardedLevelsPanel, true);
        return;
    }
    BtnClickSound();
    LevelNum = num;
    StartLoading();
}

void MenuManager::SelectLevel_Driving(int num) {
    if (!LevelGrid::Contains(drivingLevels, num)) return;
    if (DrivingProgress() < num) {
        Show(rewardedLevelsPanel2, true);
        return;
    }
    BtnClickSound();
    // Driving keeps its number apart from parking's LevelNum, so picking a level in one mode does
    // not change the other's.
    LevelNum2 = num;
    StartLoading();
}

void MenuManager::StartLoading() {
    HidePanels();
    Show(LoadingPanel, true);
    // The bus leaves wearing its kept look, not a locked one tried on in the garage.
    if (auto* customization = Customization::instace.get()) customization->check_car_state();
    StartRoutine(LoadYourAsyncScene());
}

void MenuManager::FreeLevelAd() {
    // Marks which reward the ad pays. OnFreeLevelReward clears the flag again and unlocks the next
    // parking level.
    freeLevel = true;
    if (auto* ads = Ads()) ads->ShowRewardedVideoAd();
}

void MenuManager::FreeLevelDriveAd() {
    freeLevelDriving = true;
    if (auto* ads = Ads()) ads->ShowRewardedVideoAd();
}

void MenuManager::OnLevelNextBtnClick() { BtnClickSound(); }

void MenuManager::LevelUiUpdate() { LevelGrid::Redraw(levels, Shines, levelsFrame, ParkingProgress()); }

void MenuManager::LevelDrivingUiUpdate() {
    LevelGrid::Redraw(drivingLevels, drivingShines, levelsFrame, DrivingProgress());
}

// Reads progress afresh, so when OnFreeLevelReward calls it after the unlock it works from the new
// value.
void MenuManager::free_levels_rewarded_object_off() { LevelGrid::ClearBadge(levels, Shines, ParkingProgress()); }

void MenuManager::driving_levels_rewarded_object_off() {
    LevelGrid::ClearBadge(drivingLevels, drivingShines, DrivingProgress());
}

}  // namespace menu
