#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzle/Multicast.h"

namespace puzzle {

// Turns a failure (a car touching a moving obstacle) into the game-over
// state a second later, unless the level is already over.
class GameOverManager : public engine::Component {
public:
    static constexpr float kDelaySeconds = 1;
    static engine::Ref<GameOverManager> Instance;

    Multicast<> gameOverFuncEvent;
    engine::RoutineHandle GameOverCor;

    void Start() override;
    // Restarts the routine with `seconds` as its first wait.
    void GameOver(float seconds);

private:
    engine::Routine GameOverRoutine(float seconds);
    void Fail();
};

}  // namespace puzzle
