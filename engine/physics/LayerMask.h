#pragma once

#include <cstdint>

namespace engine {

// One bit per layer (0..31); a GameObject's `layer` picks its bit.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr int kDefaultLayer = 0;
// Objects on this layer are skipped by every ray cast.
inline constexpr int kIgnoreRaycastLayer = 2;

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

// Whether trigger colliders count for a query.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace engine
