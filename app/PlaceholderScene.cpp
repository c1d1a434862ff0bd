/*
 * Fills a scene from code: a canvas with a title and a menu button and, for BuildWithBus, a lot as
 * well. The lot is laid as ground, then bus, then camera; when the bus table comes back empty, the
 * scene keeps its ground and canvas but gets no vehicle or camera.
 */
#include "app/PlaceholderScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/FollowCamera.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"
#include "shell/UiBuilder.h"

namespace app {
namespace {

constexpr engine::Vector2 kTitlePosition{0, 200};
constexpr engine::Vector2 kTitleSize{800, 120};
constexpr engine::Vector2 kButtonSize{360, 80};
constexpr engine::Vector3 kLotSize{300, 1, 300};

}  // namespace

void PlaceholderScene::Build(engine::Scene& scene) {
    shell::UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    ui.Label(canvas, "Title", scene.name(), kTitlePosition, kTitleSize);
    ui.Button(canvas, std::string("LoadScene:") + shell::kMenuScene, {}, kButtonSize,
              [] { engine::SceneManager::Get().LoadScene(shell::kMenuScene); });
}

void PlaceholderScene::BuildWithBus(engine::Scene& scene) {
    Build(scene);
    BuildLot(scene);
}

void PlaceholderScene::BuildLot(engine::Scene& scene) {
    auto& ground = scene.CreateObject("Ground");
    // Half the thickness below 0, here -0.5, so a box centred on its object has its top face at
    // height 0.
    ground.transform().localPosition = {0, -kLotSize.y / 2, 0};
    ground.AddComponent<engine::BoxCollider>().SetSize(kLotSize);

    std::string error;
    const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    if (buses.empty()) {
        engine::Log::Get().Write("[PlaceholderScene] no buses: " + error);
        return;
    }
    // The stored bus may be outside the table (a damaged store): drive the nearest one.
    const int last = static_cast<int>(buses.size()) - 1;
    // With three buses last is 2, so a stored 7 picks 2 and a stored -1 picks 0. The empty table
    // must be ruled out first, since clamp needs last to be at least 0.
    const int index = std::clamp(menu::MenuManager::currentItemIndex, 0, last);
    scene.CreateObject("SpawnPoint");
    engine::BusFactory::Build(scene, buses[static_cast<std::size_t>(index)]);

    auto& camera = scene.CreateObject("vehicleCam");
    camera.tag = engine::Camera::kMainCameraTag;
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::FollowCamera>();
}

}  // namespace app
