#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The per-frame hooks the scene calls on every live component.
enum class FramePass : std::uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t kFramePassCount = 3;

}  // namespace engine
