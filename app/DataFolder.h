#pragma once

#include <filesystem>

namespace app {

// Where the player's files live: $XDG_DATA_HOME/busline, else
// ~/.local/share/busline, else ./busline-data.
std::filesystem::path DefaultDataFolder();

// Removes the files the game keeps in `folder` (store, log, save data,
// analytics) and nothing else, so a test run starts as a first launch.
void ClearGameFiles(const std::filesystem::path& folder);

}  // namespace app
