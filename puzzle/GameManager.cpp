/*
 * Runs the puzzle scene's flow: start, reset, retry, moving on, and the rewarded video. Awake puts
 * the global state in order and Start shows the banner and registers the reward hook. WatchVideo
 * raises isauto_load, the hook pays out only while that flag is set and the level is complete, and
 * DoubleReward clears it again. NextUnlock advances the stored progress, so loading the puzzle
 * scene afterwards is enough to move on.
 */
#include "puzzle/GameManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "puzzle/GameData.h"
#include "puzzle/LevelCompleteManager.h"
#include "puzzle/LevelManager.h"
#include "services/AdsManager.h"
#include "shell/BuildList.h"

namespace puzzle {

engine::Ref<GameManager> GameManager::instance;

void GameManager::Awake() {
    engine::Application::Get().orientation = engine::ScreenOrientation::Portrait;
    instance = this;
    // Anything that invokes the reset event also returns this manager to the main menu state;
    // RetryBtn relies on that.
    gameResetFuncEvent.Add(*this, [this] { GameReset(); });
    // Audio pause and time scale belong to the whole application and outlive a scene, so a scene
    // loaded while paused would otherwise start silent and frozen.
    engine::AudioListener::Get().SetPause(false);
    engine::Time::Get().SetTimeScale(1);
}

void GameManager::Start() {
    // Without an ads manager the scene runs with no banner and no reward hook.
    if (!services::AdsManager::Instance) return;
    services::AdsManager::Instance->ShowBannerAd();
    RegisterAdHooks();
}

// A video closed early or never filled reports no reward, and pays nothing.
void GameManager::RegisterAdHooks() {
    services::SceneAdHooks hooks;
    // One reward row: the first function decides whether the row applies, the second pays it. Both
    // are evaluated later, when a reward is reported, not here.
    hooks.rewardRows = {
        {[this] { return isauto_load && IsLevelCompleteState(); }, [this] { videoRewardFuncEvent.Invoke(); }}};
    services::AdsManager::Instance->RegisterScene(*this, std::move(hooks));
}

void GameManager::GameStart() {
    // Subscribers hear of the start before the state changes to play.
    gameStarFuncEvent.Invoke();
    SetGamePlayState();
}

void GameManager::GameReset() { SetMainMenuState(); }

void GameManager::RetryBtn() {
    gameResetFuncEvent.Invoke();
    LoadSceneFunction(shell::kPuzzleScene);
}

// The progress moved on when the level completed.
void GameManager::NextBtn() { LoadSceneFunction(shell::kPuzzleScene); }

void GameManager::gomenu() {
    services::AdsManager::Instance->ShowInterstitialLoading();
    LoadSceneFunction(shell::kMenuScene);
}

void GameManager::LoadSceneFunction(const std::string& name) { engine::SceneManager::Get().LoadScene(name); }

void GameManager::DoubleReward(int reward) {
    finalRewardAmount = reward;
    levelCompleteManager->ShowCoinAnimation();
    // Clearing the flag closes the reward row until WatchVideo opens it again.
    isauto_load = false;
}

void GameManager::WatchVideo(engine::GameObject& control) {
    services::AdsManager::Instance->ShowRewardedVideoAd();
    control.SetActive(false);
    isauto_load = true;
}

// The level number keeps growing while the index cycles from 1 to the number of lots. With 5 lots,
// finishing level 5 at index 5 reshuffles the order, stores level 6 and wraps the index to 1.
void GameManager::NextUnlock() {
    const int level = GameData::GetLevelNumber();
    const int count = static_cast<int>(LevelManager::instance->Levels.size());
    // The count is tested first, as a remainder by zero is undefined. With no lots, the index
    // below falls back to 1.
    if (count > 0 && level % count == 0) LevelManager::instance->LevelsArrayReshuffle();
    GameData::SetLevelNumber(GameData::OneMore(level));
    const int next = GameData::OneMore(GameData::GetLevelNumberIndex());
    GameData::SetLevelNumberIndex(next <= count ? next : 1);
}

}  // namespace puzzle
