/*
 * Handles completion in two stages: a delayed routine sets the reward and the state, and a later
 * claim pays that reward and schedules the reload. The claim relies on finalRewardAmount and
 * isauto_load in GameManager being set beforehand.
 */
#include "puzzle/LevelCompleteManager.h"

#include "engine/core/SceneManager.h"
#include "puzzle/CurrencyAnimationHandler.h"
#include "puzzle/GameCurrencyHandler.h"
#include "puzzle/GameData.h"
#include "puzzle/GameManager.h"
#include "puzzle/SoundsManager.h"
#include "services/AdsManager.h"
#include "shell/BuildList.h"

namespace puzzle {

engine::Ref<LevelCompleteManager> LevelCompleteManager::Instence;

void LevelCompleteManager::OnEnable() { Instence = this; }

void LevelCompleteManager::LevelComplete(float seconds) {
    if (LevelCompleteCor) StopRoutine(LevelCompleteCor);
    LevelCompleteCor = StartRoutine(LevelCompleteRoutine(seconds));
}

engine::Routine LevelCompleteManager::LevelCompleteRoutine(float seconds) {
    co_await engine::WaitSeconds{seconds};
    auto& manager = *GameManager::instance;
    // A game over reached in the meantime drops the completion, as does the GamePlay state.
    if (!manager.IsMainMenuState() && !manager.IsLevelCompleteState()) co_return;
    levelCompleteFuncEvent.Invoke();
    manager.finalRewardAmount = GameManager::kLevelReward;
    manager.SetLevelCompleteState();
    GameData::SetLevelAttemptRate(1);
    auto& sounds = *SoundsManager::instance;
    sounds.PlayLevelWinSound(sounds.AS.get());
}

void LevelCompleteManager::ShowCoinAnimation() {
    if (claimed_) return;
    // Set before paying, so a second claim adds no coins and starts no second reload.
    claimed_ = true;
    auto& manager = *GameManager::instance;
    if (!manager.isauto_load) services::AdsManager::Instance->ShowInterstitialLoading();
    GameCurrencyHandler::instance->AddToCoins(manager.finalRewardAmount);
    const engine::Vector3 origin;
    const engine::Vector3 unit = engine::Vector3::one();
    CurrencyAnimationHandler::instance->RunGemAnimation(origin, origin, unit, unit);
    StartRoutine(Reload());
}

engine::Routine LevelCompleteManager::Reload() {
    // Real time, so the reload does not depend on the time scale.
    co_await engine::WaitRealtime{kReloadSeconds};
    engine::SceneManager::Get().LoadScene(shell::kPuzzleScene);
}

}  // namespace puzzle
