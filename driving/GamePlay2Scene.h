#pragma once

#include <future>
#include <memory>
#include <vector>

#include "driving/CityMap.h"
#include "driving/DrivingLevel.h"
#include "engine/core/LazyRef.h"
#include "engine/core/Scene.h"
#include "engine/vehicle/BusSpec.h"

namespace shell {
class UiBuilder;
}

namespace driving {

class Gameplay;

// Builds the driving scene "GamePlay2": the city and its traffic, an entry
// per driving level and per garage bus, the intro camera and its closing
// object, the follow camera, the low-end cut, the sounds, the HUD and the
// result panels. An entry builds its level root or bus (inactive) when first
// reached for, and only the level the session plays is filled: the controller
// switches on the chosen ones, so a load builds one level and one bus.
//
// Split by what its parts do: the world (GamePlay2Scene.cpp), the HUD and
// the panels (GamePlay2SceneHud.cpp).
class GamePlay2Scene {
public:
    // With the city, level and bus tables from assets/.
    static void Build(engine::Scene& scene);
    // Reads the tables and makes the city's meshes and triangle trees on a
    // worker while the load waits, so that Build finds them made.
    static std::shared_future<void> Prepare();
    static void BuildWith(engine::Scene& scene, const CityMap& city, const std::vector<DrivingLevel>& levels,
                          const std::vector<engine::BusSpec>& buses);

private:
    // Shared with the entries that build from them later.
    using City = std::shared_ptr<const CityMap>;
    using Levels = std::shared_ptr<const std::vector<DrivingLevel>>;
    using Buses = std::shared_ptr<const std::vector<engine::BusSpec>>;

    static void BuildWith(engine::Scene& scene, const City& city, const Levels& levels, const Buses& buses);
    static void BuildSounds(engine::Scene& scene, Gameplay& gameplay);
    static void BuildCameras(engine::Scene& scene, Gameplay& gameplay, const DrivingLevel* played);
    static void BuildIntroEnd(engine::Scene& scene, Gameplay& gameplay);
    static void BuildLevels(const City& city, const Levels& levels, Gameplay& gameplay, int played);
    // `level`: the played level's entry, or none in free drive.
    static void BuildBuses(const City& city, const Buses& buses, const engine::LazyRef<engine::GameObject>& level,
                           Gameplay& gameplay);
    // Bus `index` of the garage; `level`: the played level's root, on whose start and route points it respawns.
    static engine::GameObject& BuildBus(engine::Scene& scene, const CityMap& city, const engine::BusSpec& model,
                                        int index, const engine::GameObject* level);

    // GamePlay2SceneHud.cpp
    static void BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildHudSelectors(shell::UiBuilder& ui, engine::GameObject& panel, Gameplay& gameplay);
    static void BuildIntroPanels(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildPausePanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildFailPanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildCompletePanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    static void BuildLoadingPanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& gameplay);
    // The first level stops the clock as the bus nears its first stop, to tell what a stop is.
    static void BuildFirstStopHint(shell::UiBuilder& ui, engine::GameObject& canvas,
                                   const std::vector<engine::GameObject*>& points);
};

}  // namespace driving
