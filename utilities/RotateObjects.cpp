/*
 * At 60 frames per second, the default 0.5 gives 30 degrees a second.
 */
#include "utilities/RotateObjects.h"

#include "engine/core/Transform.h"

namespace utilities {

void RotateObjects::Update() { transform().Rotate({0, 0, speed}); }

}  // namespace utilities
