#pragma once

namespace engine {
class Scene;
}

namespace app {

// Stand-in for a mode scene still to be built: its title, a button
// "LoadScene:MainMenu" back to the menu and, for the driving modes, a flat
// lot with the garage's current bus and its follow camera to drive around.
class PlaceholderScene {
public:
    static void Build(engine::Scene& scene);
    static void BuildWithBus(engine::Scene& scene);

private:
    static void BuildLot(engine::Scene& scene);
};

}  // namespace app
