#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/vehicle/BusSpec.h"
#include "parking/ParkingLevel.h"

namespace shell {
class UiBuilder;
}

namespace parking {

class GamePlay_Manager;

// Builds the parking scene "GamePlay": the HUD and the result panels, the
// sounds, the follow camera, one root per level, one bus per garage entry
// (all inactive; the controller switches on the chosen ones when it is
// created, after the builder has filled the whole scene).
//
// Split by what its parts do: the world (GamePlayScene.cpp), the HUD and the
// panels (GamePlaySceneHud.cpp).
class GamePlayScene {
public:
    // With the level and bus tables from assets/.
    static void Build(engine::Scene& scene);
    static void BuildWith(engine::Scene& scene, const std::vector<ParkingLevel>& levels,
                          const std::vector<engine::BusSpec>& buses);

private:
    static void BuildSounds(engine::Scene& scene, GamePlay_Manager& manager);
    static void BuildCamera(engine::Scene& scene, GamePlay_Manager& manager);
    static void BuildLevels(engine::Scene& scene, const std::vector<ParkingLevel>& levels, GamePlay_Manager& manager);
    static void BuildBuses(engine::Scene& scene, const std::vector<engine::BusSpec>& buses,
                           const std::vector<ParkingLevel>& levels, GamePlay_Manager& manager);
    static void AddRearCamera(engine::Scene& scene, engine::GameObject& bus, const engine::BusSpec& model);

    // GamePlaySceneHud.cpp
    static void BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void BuildHudSelectors(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& manager);
    static void BuildPausePanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void BuildFailPanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void BuildCompletePanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void BuildLoadingPanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void LeaveButtons(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& manager);
};

}  // namespace parking
