#pragma once

namespace driving {

// Registers the driving controller's values that scenarios read with
// `expect value` (Gameplay.num, .once, .oncee, .next, .finished, .KMH_VAL).
void RegisterDrivingInspectables();

}  // namespace driving
