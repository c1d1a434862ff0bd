#pragma once

namespace puzzle {

// Every key the puzzle keeps in the store.
struct GamePlayerPrefKeys {
    static constexpr const char* GameVersion = "GameVersion";
    static constexpr const char* Coins = "cash";
    static constexpr const char* Level = "Level";
    static constexpr const char* LevelsIndex = "LevelsIndex";
    static constexpr const char* LevelsRandomizationOrder = "LevelsRandomizationOrder";
    static constexpr const char* LevelAttemptRate = "LevelAttemptRate";
};

}  // namespace puzzle
