/*
 * Turns raw 32-bit Mersenne Twister words into ranged integers and floats, one word per draw.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

Random& Random::Get() { return Engine::Current().random(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up no word, so later draws don't shift.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span from the lowest to the highest int overflows an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps 32 random bits onto the span without modulo bias worth noticing.
    const std::uint64_t draw = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw));
}

float Random::value() {
    // Dividing by the largest word makes 1 itself reachable.
    return static_cast<float>(static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
