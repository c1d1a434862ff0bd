#pragma once

namespace app {

// Registers the game's values that scenarios can read with `expect value`
// (the menu's session values, the ad service's flags, the vehicle settings,
// the ad stand-in's state).
void RegisterInspectables();

}  // namespace app
