/*
 * Numbers the keys from 0 without gaps, so that Input can use them as bit indices.
 */
#pragma once

#include <cstddef>

namespace engine {

// The keys the game reads.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Space,
    Escape,
    Return,
    Shift,
    Tab,
    Q,
    E,
    R,
    C,
    F,
    M,
    P,
    Num1,
    Num2,
    Num3,
    Num4,
    F3,
    F11,
    F12,
};

// Key::F12 must stay last, or later keys would index past the bitsets.
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::F12) + 1;

}  // namespace engine
