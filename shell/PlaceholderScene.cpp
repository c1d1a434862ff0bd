/*
 * Fills the given scene with a title taken from its name and one button whose object name and
 * action both use kMenuScene, so the name matches the scene a press loads.
 */
#include "shell/PlaceholderScene.h"

#include "engine/core/SceneManager.h"
#include "shell/BuildList.h"
#include "shell/UiBuilder.h"

namespace shell {
namespace {

constexpr engine::Vector2 kTitlePosition{0, 200};
constexpr engine::Vector2 kTitleSize{800, 120};
constexpr engine::Vector2 kButtonSize{360, 80};

}  // namespace

void PlaceholderScene::Build(engine::Scene& scene) {
    UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    ui.Label(canvas, "Title", scene.name(), kTitlePosition, kTitleSize);
    ui.Button(canvas, std::string("LoadScene:") + kMenuScene, {}, kButtonSize,
              [] { engine::SceneManager::Get().LoadScene(kMenuScene); });
}

}  // namespace shell
