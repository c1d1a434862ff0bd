#pragma once

namespace engine {
class Scene;
}

namespace shell {

// Stand-in for a mode scene still to be built: its title and a button
// "LoadScene:MainMenu" back to the menu.
class PlaceholderScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace shell
