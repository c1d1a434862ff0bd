#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "menu/PuzzleHooks.h"
#include "puzzle/PuzzleLot.h"

namespace shell {
class UiBuilder;
}

namespace puzzle {

class GameManager;
class UIManager;

// Builds the portrait puzzle scene "ParkingJam": the game, level and data
// controllers, the sounds, the swipe and touch handling, the camera, an entry
// per lot (built, inactive, only when the level manager picks it) and the
// panels.
//
// Split by what its parts do: the world (ParkingJamScene.cpp), the panels
// and headers (ParkingJamSceneUi.cpp).
class ParkingJamScene {
public:
    // With the lots of assets/puzzle/lots.json.
    static void Build(engine::Scene& scene);
    static void BuildWith(engine::Scene& scene, const std::vector<PuzzleLot>& lots);
    // What the menu shows of the puzzle: its loading art and its stars.
    static menu::PuzzleHooks MenuHooks();

private:
    // Shared with the entries that build from it later.
    using Lots = std::shared_ptr<const std::vector<PuzzleLot>>;

    static void BuildWith(engine::Scene& scene, const Lots& lots);
    static void BuildSounds(engine::Scene& scene);
    static void BuildCamera(engine::Scene& scene);
    static void BuildLevels(engine::Scene& scene, const Lots& lots);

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
