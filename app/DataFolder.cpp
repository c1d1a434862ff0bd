/*
 * Works out where the player's files live and keeps paths given as text within that place. The
 * environment is read afresh on each call, so nothing is cached between the functions.
 */
#include "app/DataFolder.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

constexpr const char* kFallbackFolder = "busline-data";

// A relative XDG_DATA_HOME is to be ignored, as an unset one is.
std::optional<std::filesystem::path> XdgDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The order matters: a path must not be built from a null pointer, so the null test comes
    // first.
    if (!xdg || !*xdg || !std::filesystem::path(xdg).is_absolute()) return std::nullopt;
    return std::filesystem::path(xdg);
}

std::optional<std::filesystem::path> Home() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    return std::filesystem::path(home);
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (const auto xdg = XdgDataHome()) return *xdg / "busline";
    if (const auto home = Home()) return *home / ".local" / "share" / "busline";
    std::error_code ec;
    const auto here = std::filesystem::absolute(kFallbackFolder, ec);
    // Without a working folder to resolve against, the bare relative name is returned rather than
    // an exception thrown.
    return ec ? std::filesystem::path(kFallbackFolder) : here;
}

std::optional<std::string> DefaultDataFolderNotice() {
    // These are the first two choices of DefaultDataFolder; a new choice there needs adding here
    // too.
    if (XdgDataHome() || Home()) return std::nullopt;
    return "Neither HOME nor XDG_DATA_HOME is set: the game keeps its files in " + DefaultDataFolder().string();
}

void ClearGameFiles(const std::filesystem::path& folder) {
    static constexpr std::array<std::string_view, 7> kGameFiles = {
        "prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "busline.log", "SaveData", "analytics", "screenshots"};
    // The error code keeps remove_all from throwing, so one entry that cannot be removed does not
    // stop the rest.
    std::error_code ignored;
    for (const auto name : kGameFiles) std::filesystem::remove_all(folder / name, ignored);
}

std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder,
                                                  const std::filesystem::path& relative) {
    const auto normal = relative.lexically_normal();
    // Normalizing moves any climb to the front, so the first part is enough to test: "a/../../b"
    // becomes "../b" and is refused, "a/../b" becomes "b".
    if (relative.empty() || relative.has_root_path() || *normal.begin() == "..") return std::nullopt;
    // A link inside the folder may point anywhere: the real path must lie inside too.
    std::error_code ec;
    // The root is resolved too, or a link in its own path would make every file seem outside. The
    // weak form accepts a file that does not exist yet.
    const auto root = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    const auto real = std::filesystem::weakly_canonical(root / normal, ec);
    if (ec) return std::nullopt;
    const auto within = real.lexically_relative(root);
    // With root /d/busline, a link leading to /tmp/x gives "../../tmp/x" and is refused; "." is
    // the folder itself, which is no file in it.
    if (within.empty() || *within.begin() == ".." || within == ".") return std::nullopt;
    return real;
}

}  // namespace app
