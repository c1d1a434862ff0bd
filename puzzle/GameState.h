/*
 * Names the puzzle's states and fixes each one's 32-bit value.
 */
#pragma once

#include <cstdint>

namespace puzzle {

enum class GameState : std::int32_t { MainMenu = 0, GamePlay = 1, GameOver = 2, LevelComplete = 3 };

}  // namespace puzzle
