#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one random source. Seeded by --seed so a scenario replays
// exactly; the draws are computed here, not by the standard distributions,
// so they are the same with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : engine_(seed) {}
    static Random& Get();

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value();

private:
    std::mt19937 engine_;
};

}  // namespace engine
