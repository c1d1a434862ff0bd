#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "puzzle/PuzzleLot.h"

namespace shell {
class UiBuilder;
}

namespace puzzle {

class GameManager;
class UIManager;

// Builds the portrait puzzle scene "ParkingJam": the game, level and data
// controllers, the sounds, the swipe and touch handling, the camera, every
// lot (inactive until the level manager picks one) and the panels.
//
// Split by what its parts do: the world (ParkingJamScene.cpp), the panels
// and headers (ParkingJamSceneUi.cpp).
class ParkingJamScene {
public:
    // With the lots of assets/puzzle/lots.json.
    static void Build(engine::Scene& scene);
    static void BuildWith(engine::Scene& scene, const std::vector<PuzzleLot>& lots);

private:
    static void BuildSounds(engine::Scene& scene);
    static void BuildCamera(engine::Scene& scene);
    static void BuildLevels(engine::Scene& scene, const std::vector<PuzzleLot>& lots);

    // ParkingJamSceneUi.cpp
    static void BuildUi(engine::Scene& scene, GameManager& game);
    static void BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, GameManager& game, UIManager& panels);
    static void BuildLevelComplete(shell::UiBuilder& ui, engine::GameObject& canvas, GameManager& game,
                                   UIManager& panels);
    static void BuildGameOver(shell::UiBuilder& ui, engine::GameObject& canvas, GameManager& game, UIManager& panels);
    static void BuildHeaders(shell::UiBuilder& ui, engine::GameObject& canvas, UIManager& panels);
    static void BuildCoinFlight(engine::Scene& scene, shell::UiBuilder& ui, engine::GameObject& canvas,
                                UIManager& panels);
};

}  // namespace puzzle
