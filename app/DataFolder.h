#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Where the player's files live: $XDG_DATA_HOME/busline (when absolute), else
// ~/.local/share/busline, else busline-data in the working folder.
std::filesystem::path DefaultDataFolder();
// The line that tells the player where the files go when there is no home to
// put them in; nothing otherwise.
std::optional<std::string> DefaultDataFolderNotice();

// Removes the files the game keeps in `folder` (store, log, save data,
// analytics) and nothing else, so a test run starts as a first launch.
void ClearGameFiles(const std::filesystem::path& folder);

// `relative` under `folder`, its links resolved, or nullopt when it is
// absolute, empty, climbs out with ".." or leads out through a link: what
// scripts read and write stays in the data folder.
std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder,
                                                  const std::filesystem::path& relative);

}  // namespace app
