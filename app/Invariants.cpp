/*
 * Holds the stored progress and the running scene against the game's rules and reports the first
 * broken one as a sentence. The preferences come first, compared with the progress remembered from
 * the call before; then the active scene and the controllers left alive. Monkey calls it after
 * each frame it steps and ends its run on a report.
 */
#include "app/Invariants.h"

#include <fmt/format.h>

#include "driving/Gameplay.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "menu/MenuManager.h"
#include "parking/GamePlay_Manager.h"
#include "puzzle/GameManager.h"
#include "shell/BuildList.h"

namespace app {

std::optional<std::string> Invariants::Check() {
    const auto& prefs = engine::PrefsStore::Get();
    const int cash = prefs.GetInt("cash");
    if (cash < 0) return fmt::format("\"cash\" is {}, below 0", cash);
    const int levels = prefs.GetInt("levels");
    // A new checker starts from 0. With levels_ at 5, a stored 4 breaks the rule, while 5 or 6
    // passes.
    if (levels < levels_) return fmt::format("\"levels\" fell from {} to {}", levels_, levels);
    const int levels2 = prefs.GetInt("levels2");
    if (levels2 < levels2_) return fmt::format("\"levels2\" fell from {} to {}", levels2_, levels2);
    if (levels2 > kLastDrivingLevel) return fmt::format("\"levels2\" is {}, past {}", levels2, kLastDrivingLevel);
    // Stored once the progress rules hold, so a failed check keeps the earlier marks and the next
    // call reports the same fall again.
    levels_ = levels;
    levels2_ = levels2;
    auto& scenes = engine::SceneManager::Get();
    const std::string& active = scenes.GetActiveScene().name();
    if (scenes.BuildIndexOf(active) < 0)
        return fmt::format("the running scene \"{}\" is not in the build list", active);
    // Each scene's controller lives and dies with its scene: one left alive
    // past its scene would act on a game that is gone.
    const struct {
        bool alive;
        const char* scene;
        const char* controller;
    } controllers[] = {{static_cast<bool>(menu::MenuManager::instance), shell::kMenuScene, "the menu's"},
                       {static_cast<bool>(parking::GamePlay_Manager::Instance), shell::kParkingScene, "the parking"},
                       {static_cast<bool>(driving::Gameplay::instance), shell::kDrivingScene, "the driving"},
                       {static_cast<bool>(puzzle::GameManager::instance), shell::kPuzzleScene, "the puzzle's"}};
    // A controller may be missing while its own scene runs; what fails is one alive under another
    // scene's name. The active name is a std::string, so the comparison is by text and not by
    // pointer.
    for (const auto& c : controllers)
        if (c.alive && active != c.scene)
            return fmt::format("{} controller is alive while \"{}\" runs", c.controller, active);
    return std::nullopt;
}

}  // namespace app
