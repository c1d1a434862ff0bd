/*
 * Fills in the mode panel's counters each time it is enabled, from the stored progress, the menu's
 * driving level list and the puzzle's hooks. Labels that are not set are passed over.
 */
#include "menu/ModesManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/PrefsStore.h"
#include "menu/MenuManager.h"
#include "menu/PuzzleHooks.h"
#include "shell/Progress.h"

namespace menu {
namespace {

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

std::string ModesManager::Counter(int completed) { return std::to_string(std::max(completed, 0)); }

void ModesManager::OnEnable() {
    auto& prefs = engine::PrefsStore::Get();
    Write(parkingModeTotal, fmt::format("/{} ", kParkingLevels));
    // Capped at the total, so progress of 120 still reads 100 of 100.
    Write(parkingModeComplted, Counter(std::min(shell::Progress::Read(shell::Progress::kParking), kParkingLevels)));
    // Without a menu there is no list to count, and the total reads 0.
    const auto drivingLevels = MenuManager::instance ? MenuManager::instance->drivingLevels.size() : 0;
    Write(drivinggModeTotal, fmt::format("/{}", drivingLevels));
    Write(drivingModeComplted, Counter(shell::Progress::Read(shell::Progress::kDriving)));
    Write(jamModeTotal, fmt::format("/{}", kPuzzleLevels));
    // The puzzle stores the level to play next, one past the levels completed.
    const int puzzleLevel = prefs.GetInt("LevelsIndex");
    // A stored 8 means seven completed. With nothing stored yet, -1 goes in and Counter turns it
    // into "0".
    Write(jamModeComplted, Counter(puzzleLevel > 0 ? puzzleLevel - 1 : -1));
    // The star count needs the puzzle's function, so without one the label keeps its text. At
    // three stars per lot the total is 30 * 3 = 90.
    if (const auto& puzzle = PuzzleHooks::Current(); puzzle.starsEarned)
        Write(jamStars,
              fmt::format("{}/{}", puzzle.starsEarned(kPuzzleLevels), kPuzzleLevels * puzzle.mostStarsPerLot));
}

}  // namespace menu
