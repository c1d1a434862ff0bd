#pragma once

namespace app {

// Tells the front-end the game's own names and sizes (engine::FrontEndHints):
// the front-end sees the engine only.
void InstallFrontEndHints();

}  // namespace app
