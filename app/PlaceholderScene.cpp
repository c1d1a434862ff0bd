#include "app/PlaceholderScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/FollowCamera.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"

namespace app {
namespace {

constexpr engine::Vector2 kTitlePosition{0, 200};
constexpr engine::Vector2 kTitleSize{800, 120};
constexpr engine::Vector2 kNotePosition{0, 110};
constexpr engine::Vector2 kNoteSize{800, 60};
constexpr engine::Vector2 kButtonPosition{-470, -290};
constexpr engine::Vector2 kButtonSize{300, 90};

// What a player calls the mode a stand-in scene will hold.
const char* ModeTitle(const std::string& scene) {
    if (scene == shell::kDrivingScene) return "City routes";
    if (scene == shell::kPuzzleScene) return "Parking jam";
    return "Busline";
}

const char* ModeNote(const std::string& scene) {
    if (scene == shell::kDrivingScene) return "Coming soon. Till then, drive the bus around the lot.";
    return "Coming soon.";
}
constexpr engine::Vector3 kLotSize{300, 1, 300};

}  // namespace

void PlaceholderScene::Build(engine::Scene& scene) {
    shell::UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    auto& title = ui.Label(canvas, "Title", ModeTitle(scene.name()), kTitlePosition, kTitleSize, shell::UiTheme::kLogoSize);
    title.color = shell::UiTheme::kAccent;
    ui.Label(canvas, "Note", ModeNote(scene.name()), kNotePosition, kNoteSize);
    ui.IconCaptionButton(canvas, std::string("LoadScene:") + shell::kMenuScene, shell::UiTheme::Icon::kHome, "Main menu",
                         kButtonPosition, kButtonSize, [] { engine::SceneManager::Get().LoadScene(shell::kMenuScene); });
}

void PlaceholderScene::BuildWithBus(engine::Scene& scene) {
    Build(scene);
    BuildLot(scene);
}

void PlaceholderScene::BuildLot(engine::Scene& scene) {
    auto& ground = scene.CreateObject("Ground");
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
    const int index = std::clamp(menu::MenuManager::currentItemIndex, 0, last);
    scene.CreateObject("SpawnPoint");
    engine::BusFactory::Build(scene, buses[static_cast<std::size_t>(index)]);

    auto& camera = scene.CreateObject("vehicleCam");
    camera.tag = engine::Camera::kMainCameraTag;
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::FollowCamera>();
}

}  // namespace app
