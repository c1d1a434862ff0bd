#pragma once

#include <vector>

#include "driving/CityMap.h"
#include "driving/DrivingLevel.h"
#include "engine/core/Scene.h"
#include "engine/vehicle/BusSpec.h"

namespace shell {
class UiBuilder;
}

namespace driving {

class Gameplay;

// Builds the driving scene "GamePlay2": the city, one root per driving
// level (only the level the session plays is filled; each load plays one),
// one bus per garage entry (inactive; the controller switches on the chosen
// one), the intro camera, the follow camera, the sounds, the HUD and the
// result panels.
//
// Split by what its parts do: the world (GamePlay2Scene.cpp), the HUD and
// the panels (GamePlay2SceneHud.cpp).
class GamePlay2Scene {
public:
    // With the city, level and bus tables from assets/.
    static void Build(engine::Scene& scene);
    static void BuildWith(engine::Scene& scene, const CityMap& city, const std::vector<DrivingLevel>& levels,
                          const std::vector<engine::BusSpec>& buses);

private:
    static void BuildSounds(engine::Scene& scene, Gameplay& gameplay);
    static void BuildCameras(engine::Scene& scene, Gameplay& gameplay, const DrivingLevel* played);
    static void BuildLevels(engine::Scene& scene, const CityMap& city, const std::vector<DrivingLevel>& levels,
                            Gameplay& gameplay, int played);
    static void BuildBuses(engine::Scene& scene, const CityMap& city, const std::vector<engine::BusSpec>& buses,
                           const std::vector<engine::GameObject*>& points, Gameplay& gameplay);

    // GamePlay2SceneHud.cpp
    static void BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildHudSelectors(shell::UiBuilder& ui, engine::GameObject& panel, Gameplay& gameplay);
    static void BuildIntroPanels(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildPausePanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildFailPanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildCompletePanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildLoadingPanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
};

}  // namespace driving
