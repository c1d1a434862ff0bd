/*
 * Fills two level-number captions on activation, picking the level counter by the active scene; in
 * a scene that is neither of the two known ones, the captions stay as they were.
 */
#include "parking/LevelSkipper.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"

namespace parking {

void LevelSkipper::OnEnable() {
    auto& scenes = engine::SceneManager::Get();
    mode_no = scenes.GetActiveScene().buildIndex();
    int level = 0;
    if (mode_no == scenes.BuildIndexOf(shell::kParkingScene))
        level = menu::MenuManager::LevelNum;
    else if (mode_no == scenes.BuildIndexOf(shell::kDrivingScene))
        level = menu::MenuManager::LevelNum2;
    else
        return;
    // A stored 4 shows as level 5, with 6 as the next.
    curent_no = level + 1;
    next_no = level + 2;
    if (current_level_no) current_level_no->text = std::to_string(curent_no);
    if (next_level_no) next_level_no->text = std::to_string(next_no);
}

}  // namespace parking
