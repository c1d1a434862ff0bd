/*
 * Shows the current level's moves and stars when the level-complete event is raised. Start
 * subscribes Show, OnDestroy takes it off again, and Show does nothing without a current level.
 */
#include "puzzle/LotResult.h"

#include <fmt/format.h>

#include "puzzle/LevelCompleteManager.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LevelManager.h"

namespace puzzle {

void LotResult::Start() {
    if (auto* manager = LevelCompleteManager::Instence.get())
        manager->levelCompleteFuncEvent.Add(*this, [this] { Show(); });
}

void LotResult::OnDestroy() {
    if (auto* manager = LevelCompleteManager::Instence.get()) manager->levelCompleteFuncEvent.Remove(*this);
}

void LotResult::Show() {
    const auto* manager = LevelManager::instance.get();
    const auto* level = manager ? manager->CurrentLevel.get() : nullptr;
    if (!level) return;
    if (MovesText) MovesText->text = fmt::format("Moves: {} (fewest {})", level->Moves, level->Total_Cars);
    // With two stars earned, images 0 and 1 are lit and image 2 is dimmed; an unset image is
    // skipped.
    for (int i = 0; i < LotStars::kMostStars; ++i)
        if (auto& star = StarImages[static_cast<std::size_t>(i)]) star->color = i < level->Stars ? kLit : kUnlit;
}

}  // namespace puzzle
