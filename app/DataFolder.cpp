/*
 * Builds and checks the paths of the player's files from the environment and path text, and
 * deletes the game's own files.
 */
#include "app/DataFolder.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace app {

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "busline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "busline";
    return "busline-data";
}

void ClearGameFiles(const std::filesystem::path& folder) {
    static constexpr std::array<std::string_view, 7> kGameFiles = {
        "prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "busline.log", "SaveData", "analytics", "screenshots"};
    std::error_code ignored;
    for (const auto name : kGameFiles) std::filesystem::remove_all(folder / name, ignored);
}

std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder,
                                                  const std::filesystem::path& relative) {
    const auto normal = relative.lexically_normal();
    // An empty path is ruled out first, since it has no first element to compare. After
    // normalising, a climb shows only at the front: "a/../b" becomes "b" and passes, "a/../../b"
    // becomes "../b" and is refused.
    if (relative.empty() || relative.has_root_path() || *normal.begin() == "..") return std::nullopt;
    return folder / normal;
}

}  // namespace app
