#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzle/Multicast.h"

namespace puzzle {

// Turns a cleared lot into the level-complete state, pays the claimed reward
// with the coin fly-in and reloads the scene a second (real time) later.
class LevelCompleteManager : public engine::Component {
public:
    static constexpr float kReloadSeconds = 1;
    static engine::Ref<LevelCompleteManager> Instence;

    Multicast<> levelCompleteFuncEvent;
    engine::RoutineHandle LevelCompleteCor;

    void OnEnable() override;
    // Restarts the routine with `seconds` as its first wait.
    void LevelComplete(float seconds);
    // Pays finalRewardAmount and reloads. Only the first claim of a scene
    // pays: the reload is already on its way.
    void ShowCoinAnimation();

private:
    engine::Routine LevelCompleteRoutine(float seconds);
    engine::Routine Reload();

    bool claimed_ = false;
};

}  // namespace puzzle
