#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace shell {
class UiBuilder;
}

namespace menu {

class MenuManager;
class Store_Script;
struct MenuAssets;

// Builds the main menu: its panels and popups, the settings panel's sliders
// and control and gear selectors, the mode panel and both level grids, the
// garage with its bus models, the loading panel with its bar, the sounds,
// and the controller wired to all of them. The builder is split by panel
// group: MainMenuScene.cpp, MainMenuSceneLevels.cpp, MainMenuSceneGarage.cpp.
class MainMenuScene {
public:
    static void Build(engine::Scene& scene);
    // The six-vehicle store, for a screen that offers it; the menu itself does not.
    static Store_Script& BuildSimpleStore(engine::Scene& scene, engine::GameObject& parent);

private:
    static void BuildMainPanel(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu);
    static void BuildSettings(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu);
    static void BuildShopAndQuit(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu);
    static void BuildLoading(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu);
    static void BuildPopups(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu);
    static void BuildSounds(engine::Scene& scene, MenuManager& menu);

    static void BuildModePanel(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu);
    static void BuildParkingGrid(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                                 const MenuAssets& assets);
    static void BuildDrivingGrid(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                                 const MenuAssets& assets);

    static void BuildGarage(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                            const MenuAssets& assets);
    // The garage's look buttons in `looks`, run by a Customization on `owner`
    // (an object that stays active, so its start runs with the menu's).
    static void BuildLooks(shell::UiBuilder& ui, engine::GameObject& looks, engine::GameObject& owner,
                           MenuManager& menu, std::size_t buses);
    // The card beside the bus with a flat sample of the look it wears.
    static void BuildLookSwatch(shell::UiBuilder& ui, engine::GameObject& panel);

    // Helpers the builder files share.
    static void BackButton(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu);
    static void CashLabel(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu);
    // A closing button for a popup; what closes is scene wiring, not a handler.
    static void CloseButton(shell::UiBuilder& ui, engine::GameObject& popup);
    // An empty layout group: a rectangle that draws nothing and catches no pointer.
    static engine::GameObject& Group(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 position, engine::Vector2 size);
};

}  // namespace menu
