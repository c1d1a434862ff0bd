#pragma once

namespace engine {

// Force: newtons, over the step. Acceleration: m/s², mass ignored.
// Impulse: N·s, at once. VelocityChange: m/s, at once, mass ignored.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
