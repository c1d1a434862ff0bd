#pragma once

#include <filesystem>
#include <ostream>

#include "app/ScenarioRunner.h"

namespace app {

class GameSession;

// Reads, parses and runs the scenario in `path` against `game`, reporting to
// `out`; returns the runner's exit code (2 for a file that cannot be read or
// parsed).
int RunScenarioFile(GameSession& game, const std::filesystem::path& path, std::ostream& out, ScenarioHooks hooks = {});

}  // namespace app
