/*
 * Runs one delayed game-over routine at a time. After its waits it sets the state, stores one more
 * attempt, tells the listeners and plays the fail sound.
 */
#include "puzzle/GameOverManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "puzzle/GameData.h"
#include "puzzle/GameManager.h"
#include "puzzle/SoundsManager.h"

namespace puzzle {

engine::Ref<GameOverManager> GameOverManager::Instance;

void GameOverManager::Start() { Instance = this; }

void GameOverManager::GameOver(float seconds) {
    // A new failure replaces the pending routine, so two hits don't count two attempts.
    if (GameOverCor) StopRoutine(GameOverCor);
    GameOverCor = StartRoutine(GameOverRoutine(seconds));
}

engine::Routine GameOverManager::GameOverRoutine(float seconds) {
    co_await engine::WaitSeconds{seconds};
    auto& manager = *GameManager::instance;
    if (manager.IsGameOverState() || manager.IsLevelCompleteState()) co_return;
    co_await engine::WaitSeconds{kDelaySeconds};
    GameManager::instance->SetGameOverState();
    Fail();
}

void GameOverManager::Fail() {
    // The attempt is stored first, so a listener's exception is logged without losing it; the
    // sound is then skipped.
    try {
        GameData::SetLevelAttemptRate(GameData::GetLevelAttemptRate() + 1);
        gameOverFuncEvent.Invoke();
        auto& sounds = *SoundsManager::instance;
        sounds.PlayLevelFailSound(sounds.AS.get());
    } catch (const std::exception& failure) {
        engine::Log::Tagged("GameOverManager", failure.what());
    }
}

}  // namespace puzzle
