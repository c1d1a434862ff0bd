/*
 * Compares the stored progress with what the previous check saw, then looks at the running scene
 * and at the two controllers. The first rule that fails ends the check with its message, so later
 * rules go untested in that call.
 */
#include "app/Invariants.h"

#include <fmt/format.h>

#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "menu/MenuManager.h"
#include "parking/GamePlay_Manager.h"

namespace app {

std::optional<std::string> Invariants::Check() {
    const auto& prefs = engine::PrefsStore::Get();
    const int cash = prefs.GetInt("cash");
    if (cash < 0) return fmt::format("\"cash\" is {}, below 0", cash);
    const int levels = prefs.GetInt("levels");
    if (levels < levels_) return fmt::format("\"levels\" fell from {} to {}", levels_, levels);
    const int levels2 = prefs.GetInt("levels2");
    if (levels2 < levels2_) return fmt::format("\"levels2\" fell from {} to {}", levels2_, levels2);
    if (levels2 > kLastDrivingLevel) return fmt::format("\"levels2\" is {}, past {}", levels2, kLastDrivingLevel);
    // Moved on only after the progress rules above hold: with 5 remembered and 4 stored, the next
    // check still reports the fall.
    levels_ = levels;
    levels2_ = levels2;
    auto& scenes = engine::SceneManager::Get();
    const auto& active = scenes.GetActiveScene();
    if (scenes.BuildIndexOf(active.name()) < 0) return fmt::format("the running scene \"{}\" is not in the build list", active.name());
    if (menu::MenuManager::instance && parking::GamePlay_Manager::Instance)
        return "the menu and the parking controller are both alive";
    return std::nullopt;
}

}  // namespace app
