#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "puzzle/GameState.h"
#include "puzzle/Multicast.h"

namespace puzzle {

class GameOverManager;
class LevelCompleteManager;

// The puzzle scene's controller: its game state, the start and reset events,
// the handlers of the panel controls and the progress step. Play itself never
// changes the state: only the game-over and level-complete routines and the
// controls do. Every way out of a level loads a scene.
class GameManager : public engine::Component {
public:
    static constexpr int kLevelReward = 50;
    static engine::Ref<GameManager> instance;

    GameState gamestate = GameState::MainMenu;
    engine::Ref<LevelCompleteManager> levelCompleteManager;
    engine::Ref<GameOverManager> gameOverManager;
    Multicast<> gameStarFuncEvent;
    Multicast<> gameResetFuncEvent;
    // Raised when the rewarded video asked for on the level-complete panel
    // reports its reward: only then is the bigger claim offered.
    Multicast<> videoRewardFuncEvent;
    int finalRewardAmount = 0;
    bool isauto_load = false;

    void Awake() override;
    void Start() override;

    void GameStart();
    void GameReset();
    void SetMainMenuState() { gamestate = GameState::MainMenu; }
    void SetGamePlayState() { gamestate = GameState::GamePlay; }
    void SetGameOverState() { gamestate = GameState::GameOver; }
    void SetLevelCompleteState() { gamestate = GameState::LevelComplete; }
    bool IsMainMenuState() const { return gamestate == GameState::MainMenu; }
    bool IsGamePlayState() const { return gamestate == GameState::GamePlay; }
    bool IsGameOverState() const { return gamestate == GameState::GameOver; }
    bool IsLevelCompleteState() const { return gamestate == GameState::LevelComplete; }

    void RetryBtn();
    void NextBtn();
    void gomenu();
    void LoadSceneFunction(const std::string& name);
    void DoubleReward(int reward);
    void WatchVideo(engine::GameObject& control);
    // The progress step, run when the level-complete panel shows.
    void NextUnlock();

private:
    void RegisterAdHooks();
};

}  // namespace puzzle
