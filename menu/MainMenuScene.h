#pragma once

namespace engine {
class Scene;
}

namespace menu {

// Builds the main menu: its panels, the settings panel's sliders and control
// and gear selectors, the loading panel with its bar, the menu music, and the
// controller wired to all of them.
class MainMenuScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace menu
