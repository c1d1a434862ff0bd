#pragma once

namespace parking {

// Registers the parking controller's values that scenarios read with
// `expect value` (GamePlay_Manager.isGameFinished, .oneBtnPressed, .next).
void RegisterParkingInspectables();

}  // namespace parking
