#pragma once

#include <cstdint>

namespace puzzle {

// A small generator of our own for making and measuring lots: the standard
// distributions differ between libraries, and the lots must not.
class LotDice {
public:
    static constexpr int kPercent = 100;

    explicit LotDice(std::uint32_t seed) : state_(seed ? seed : 1) {}
    int Below(int n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<std::uint32_t>(n));
    }
    bool Chance(int percent) { return Below(kPercent) < percent; }

private:
    std::uint32_t state_;
};

}  // namespace puzzle
