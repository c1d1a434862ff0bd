#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/LevelRandomization.h"

namespace puzzle {

// The puzzle's one reader and writer of its stored keys (GamePlayerPrefKeys);
// the coin counter adds to "cash" itself. Runs the first-run set-up at creation.
class GameData : public engine::Component {
public:
    static constexpr int kGameVersion = 1;
    static engine::Ref<GameData> instance;

    void Awake() override;

    void Initialization();
    static bool GameVersionHasKey(int n);
    static void SetGameVerionKey(int n, int value);
    static int GetGameVersionKey(int n);
    static void SetCoins(int coins);
    static int GetCoins();
    static void SetLevelNumber(int level);
    static int GetLevelNumber();
    static void SetLevelNumberIndex(int index);
    static int GetLevelNumberIndex();
    static bool LevelRandomizationOrderHasKey();
    static void SetLevelRandomizationOrder(const LevelRandomization& record);
    // Throws std::runtime_error when the stored text is not an object whose
    // "order" is an array of integers.
    static LevelRandomization GetLevelRandomizationOrder();
    static void SetLevelAttemptRate(int rate);
    static int GetLevelAttemptRate();
};

}  // namespace puzzle
