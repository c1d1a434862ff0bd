/*
 * Closes the level buttons whenever the panel is enabled, then on each update opens levels 0 to
 * the stored progress and hides their locks.
 */
#include "menu/LevelsPanel1.h"

#include <algorithm>

#include "engine/core/PrefsStore.h"
#include "menu/LevelGrid.h"
#include "shell/Progress.h"

namespace menu {

engine::Ref<LevelsPanel1> LevelsPanel1::instance;

void LevelsPanel1::Awake() { instance = this; }

void LevelsPanel1::OnEnable() {
    if (nextBtn) nextBtn->interactable = false;
    LevelGrid::SetAllPressable(levels2, false);
}

void LevelsPanel1::Update() {
    const int progress = shell::Progress::Read(shell::Progress::kDriving);
    const int lastButton = static_cast<int>(levels2.size()) - 1;
    for (int i = 0; i <= std::min(progress, lastButton); ++i) levels2[i]->interactable = true;
    const int lastLock = static_cast<int>(lockedImg2.size()) - 1;
    // Bounded by its own list, so the lock and button counts may differ; negative progress hides
    // none.
    for (int i = 0; i <= std::min(progress, lastLock); ++i) lockedImg2[i]->SetActive(false);
}

}  // namespace menu
