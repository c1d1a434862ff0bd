/*
 * Has MenuManager draw the driving grid once, then on each update opens the levels that the stored
 * progress allows.
 */
#include "menu/LevelsPanel_Driving.h"

#include "engine/core/PrefsStore.h"
#include "menu/LevelGrid.h"
#include "menu/MenuManager.h"
#include "shell/Progress.h"

namespace menu {

engine::Ref<LevelsPanel_Driving> LevelsPanel_Driving::instance;

void LevelsPanel_Driving::Start() {
    instance = this;
    if (!MenuManager::instance) return;
    MenuManager::instance->LevelDrivingUiUpdate();
    // PressOpenLevels only turns buttons on, so the whole grid is closed first.
    LevelGrid::SetAllPressable(MenuManager::instance->drivingLevels, false);
}

void LevelsPanel_Driving::Update() {
    if (!MenuManager::instance) return;
    LevelGrid::PressOpenLevels(MenuManager::instance->drivingLevels, shell::Progress::Read(shell::Progress::kDriving));
}

}  // namespace menu
