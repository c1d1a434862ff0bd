#pragma once

#include <memory>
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
// sounds, the follow camera, and an entry per level and per garage bus. An
// entry builds its level or bus (inactive) when first reached for: the
// controller, created after the builder has filled the scene, switches on the
// chosen ones, so a load builds the one level and the one bus it plays.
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
    // Shared with the entries that build from them later.
    using Levels = std::shared_ptr<const std::vector<ParkingLevel>>;
    using Buses = std::shared_ptr<const std::vector<engine::BusSpec>>;

    static void BuildWith(engine::Scene& scene, const Levels& levels, const Buses& buses);
    static void BuildSounds(engine::Scene& scene, GamePlay_Manager& manager);
    static void BuildCamera(engine::Scene& scene, GamePlay_Manager& manager);
    static void BuildLevels(const Levels& levels, GamePlay_Manager& manager);
    static void BuildBuses(const Buses& buses, const Levels& levels, GamePlay_Manager& manager);
    // `start`: the played level, or none.
    static engine::GameObject& BuildBus(engine::Scene& scene, const engine::BusSpec& model, int index,
                                        const ParkingLevel* start);
    static void AddRearCamera(engine::Scene& scene, engine::GameObject& bus, const engine::BusSpec& model);

    // GamePlaySceneHud.cpp
    static void BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void BuildHudSelectors(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& manager);
    static void BuildPausePanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void BuildFailPanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void BuildRewardCard(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& manager);
    static void BuildCompletePanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void BuildLoadingPanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& manager);
    static void LeaveButtons(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& manager);
};

}  // namespace parking
