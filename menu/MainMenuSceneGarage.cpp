#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/vehicle/BusModel.h"
#include "engine/vehicle/BusTable.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuAssets.h"
#include "menu/MenuManager.h"
#include "menu/ScrollContent.h"
#include "menu/ShowroomStage.h"
#include "menu/Store_Script.h"
#include "shell/UiBuilder.h"

namespace menu {
namespace {

constexpr char kTag[] = "MainMenuScene";
constexpr float kStripRow = -250;
constexpr float kStripBarRow = -325;
constexpr float kStripBarHeight = 24;
constexpr engine::Vector2 kArrowSize{90, 120};
constexpr float kArrowColumn = 560;
constexpr float kArrowRow = 40;
constexpr engine::Vector2 kActionSize{260, 90};
constexpr engine::Vector2 kActionPosition{400, -130};
constexpr engine::Vector2 kWatchPosition{130, -130};
constexpr engine::Vector2 kPriceSize{240, 40};
constexpr engine::Vector2 kPricePosition{0, 70};
constexpr engine::Vector2 kCaptionSize{140, 30};
constexpr engine::Vector2 kCaptionPosition{0, -35};
constexpr engine::Vector2 kLockSize{40, 40};
constexpr engine::Vector2 kLockPosition{50, 30};
constexpr float kSpecsColumn = -420;
constexpr float kSpecsTop = 180;
constexpr float kSpecsSpacing = 60;
constexpr engine::Vector2 kSpecBarSize{260, 24};
constexpr engine::Vector2 kSpecLabelSize{120, 30};
constexpr float kSpecLabelOffset = -200;
constexpr engine::Vector2 kLooksPosition{-420, -60};
constexpr engine::Vector2 kLooksSize{300, 160};
// The showroom: a turning platform on a tiled floor before a lit back wall,
// filmed from in front and a little above.
constexpr float kPlatformRadius = 10;
constexpr float kPlatformHeight = 0.25f;
constexpr float kRingWidth = 0.3f;
constexpr float kFloorSize = 120;
constexpr float kFloorTile = 4;
constexpr engine::Vector3 kWallSize{80, 16, 1};
constexpr float kWallDistance = 18;
constexpr int kWallLights = 7;
constexpr float kWallLightSpacing = 9;
constexpr engine::Vector3 kWallLightSize{2, 0.3f, 0.2f};
constexpr float kWallLightHeight = 0.4f;  // of the wall's height
// The platform starts turned so the bus shows its front three-quarters.
constexpr float kPlatformStartYaw = 150;
constexpr engine::Vector3 kCameraPosition{0, 5.5f, -23};
constexpr engine::Vector3 kCameraAngles{10, 0, 0};
constexpr float kCameraFieldOfView = 42;
constexpr engine::Color kFloorTiles[] = {{0.22f, 0.23f, 0.26f, 1}, {0.26f, 0.27f, 0.3f, 1}};
constexpr engine::Color kPlatformColor{0.55f, 0.57f, 0.6f, 1};
constexpr engine::Color kRingColor{0.4f, 0.75f, 1, 1};
constexpr engine::Color kRingGlow{0.25f, 0.55f, 0.8f, 1};
constexpr engine::Color kWallColor{0.3f, 0.34f, 0.42f, 1};
constexpr engine::Color kWallLight{1, 0.95f, 0.85f, 1};
constexpr engine::Color kWallLightGlow{0.8f, 0.75f, 0.6f, 1};

constexpr engine::Vector2 kStoreArrowSize{90, 120};
constexpr float kStoreArrowColumn = 400;

void AddThumbnail(shell::UiBuilder& ui, engine::GameObject& content, MenuManager& menu,
                  const MenuAssets::Garage& layout, int index, int count, Cars& car, const engine::BusSpec& bus) {
    const float x = (index - (count - 1) / 2.0f) * layout.thumbnailSpacing;
    auto& button = ui.Button(content, fmt::format("CarButtonThumbnails:{}", index), {x, 0}, layout.thumbnailSize,
                             [&menu, index] { menu.CarButtonThumbnails(index); });
    auto& object = button.gameObject();
    car.button_sprite = object.GetComponent<engine::Image>();
    car.button_sprite->sprite = layout.otherThumbnail;
    ui.Label(object, "name", bus.name, {}, kCaptionSize);
    car.detailsTabTxt = &ui.Label(object, "detailsTabTxt", "SELECT", kCaptionPosition, kCaptionSize);
    car.lockImg = &ui.Image(object, "lockImg", "lock", kLockPosition, kLockSize).gameObject();
}

// The bus as the garage shows it, standing on the platform.
engine::GameObject& AddModel(engine::Scene& scene, engine::GameObject& platform, int index, const engine::BusSpec& bus) {
    auto& model = scene.CreateObject(fmt::format("carModel:{}", index), &platform);
    model.transform().localPosition = {0, kPlatformHeight, 0};
    engine::BusModel::Dress(scene, model, bus, {});
    return model;
}

engine::MeshRenderer& AddShape(engine::Scene& scene, engine::GameObject& parent, const char* name,
                               std::shared_ptr<const engine::Mesh> mesh, engine::Color emission = engine::Color::clear()) {
    auto& renderer = scene.CreateObject(name, &parent).AddComponent<engine::MeshRenderer>();
    renderer.shape = std::move(mesh);
    renderer.material.emission = emission;
    return renderer;
}

// The floor, the back wall with its lights and the platform; returns the platform.
engine::GameObject& BuildStage(engine::Scene& scene, engine::GameObject& garage, MenuManager& menu) {
    engine::MeshBuilder builder;
    for (float x = -kFloorSize / 2; x < kFloorSize / 2; x += kFloorTile)
        for (float z = -kFloorSize / 2; z < kFloorSize / 2; z += kFloorTile) {
            const int parity = static_cast<int>(std::floor(x / kFloorTile) + std::floor(z / kFloorTile)) & 1;
            builder.Decal({x + kFloorTile / 2, 0, z + kFloorTile / 2}, {kFloorTile, kFloorTile}, kFloorTiles[parity]);
        }
    builder.Box({0, kWallSize.y / 2, kWallDistance}, kWallSize, kWallColor);
    AddShape(scene, garage, "ShowroomRoom", builder.Build()).castShadows = false;
    for (int i = 0; i < kWallLights; ++i) {
        const float x = (static_cast<float>(i) - (kWallLights - 1) / 2.0f) * kWallLightSpacing;
        builder.Box({x, kWallSize.y * kWallLightHeight, kWallDistance - kWallSize.z / 2}, kWallLightSize, kWallLight);
    }
    AddShape(scene, garage, "ShowroomLights", builder.Build(), kWallLightGlow).castShadows = false;

    auto& platform = scene.CreateObject("Turntable", &garage);
    platform.transform().SetLocalEulerAngles({0, kPlatformStartYaw, 0});
    auto& deck = platform.AddComponent<engine::MeshRenderer>();
    deck.shape = builder.Cylinder({0, kPlatformHeight / 2, 0}, kPlatformRadius, kPlatformHeight, kPlatformColor, 40).Build();
    deck.castShadows = false;
    builder.Cylinder({0, kPlatformHeight / 2, 0}, kPlatformRadius + kRingWidth, kPlatformHeight * 0.8f, kRingColor, 40);
    AddShape(scene, garage, "TurntableRing", builder.Build(), kRingGlow).castShadows = false;

    auto& camera = scene.CreateObject("ShowroomCamera", &garage);
    camera.tag = engine::Camera::kMainCameraTag;
    camera.transform().localPosition = kCameraPosition;
    camera.transform().SetLocalEulerAngles(kCameraAngles);
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = kCameraFieldOfView;
    auto& stage = garage.AddComponent<ShowroomStage>();
    stage.platform = &platform;
    stage.panel = menu.StorePanel;
    stage.camera = &lens;
    return platform;
}

void BuildSpecBars(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
    const std::pair<const char*, engine::Ref<engine::Image>*> bars[] = {
        {"handling", &menu.handling}, {"power", &menu.power}, {"grip", &menu.grip}};
    float y = kSpecsTop;
    for (const auto& [name, slot] : bars) {
        ui.Label(panel, std::string(name) + "Label", name, {kSpecsColumn + kSpecLabelOffset, y}, kSpecLabelSize);
        auto& bar = ui.Image(panel, name, "spec_bar", {kSpecsColumn, y}, kSpecBarSize);
        bar.type = engine::Image::ImageType::Filled;
        *slot = &bar;
        y -= kSpecsSpacing;
    }
}

void BuildStrip(engine::Scene& scene, engine::GameObject& panel, MenuManager& menu, const MenuAssets::Garage& layout,
                const std::vector<engine::BusSpec>& buses) {
    shell::UiBuilder ui(scene);
    const int count = static_cast<int>(buses.size());
    const float width = count * layout.thumbnailSpacing;
    auto& strip = scene.CreateObject("Thumbnails", &panel);
    auto& rect = strip.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = {0, kStripRow};
    rect.sizeDelta = {width, layout.thumbnailSize.y};
    for (int i = 0; i < count; ++i) AddThumbnail(ui, strip, menu, layout, i, count, menu.carInfo[i], buses[i]);

    auto& bar = scene.CreateObject("car_thumbnail", &panel);
    auto& barRect = bar.AddComponent<engine::RectTransform>();
    barRect.anchoredPosition = {0, kStripBarRow};
    barRect.sizeDelta = {layout.visibleWidth, kStripBarHeight};
    bar.AddComponent<engine::Image>().sprite = "scrollbar";
    menu.car_thumbnail = &bar.AddComponent<engine::Scrollbar>();
    // 0 shows the first bus at the left edge, 1 the last at the right.
    auto& scroll = panel.AddComponent<ScrollContent>();
    scroll.scrollbar = menu.car_thumbnail;
    scroll.content = &rect;
    const float overflow = std::max(0.0f, width - layout.visibleWidth);
    scroll.atZero = {overflow / 2, kStripRow};
    scroll.atOne = {-overflow / 2, kStripRow};
}

void BuildActions(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
    ui.Button(panel, "ChangePrev", {-kArrowColumn, kArrowRow}, kArrowSize, [&menu] { menu.ChangePrev(); });
    ui.Button(panel, "ChangeNext", {kArrowColumn, kArrowRow}, kArrowSize, [&menu] { menu.ChangeNext(); });
    auto& start = ui.Button(panel, "OnStorePlayBtnClick", kActionPosition, kActionSize,
                            [&menu] { menu.OnStorePlayBtnClick(); });
    menu.startBtn = &start.gameObject();
    auto& buy = ui.Button(panel, "BuyAnItem", kActionPosition, kActionSize, [&menu] { menu.BuyAnItem(); });
    menu.buyBtn = &buy.gameObject();
    menu.carPrice = &ui.Label(buy.gameObject(), "carPrice", "", kPricePosition, kPriceSize);
    auto& watch = ui.Button(panel, "FreeCarAd", kWatchPosition, kActionSize, [&menu] { menu.FreeCarAd(); });
    menu.watchVideoBtn = &watch.gameObject();
    for (auto* button : {&start, &buy, &watch}) button->gameObject().SetActive(false);
}

}  // namespace

void MainMenuScene::BuildGarage(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                                const MenuAssets& assets) {
    shell::UiBuilder ui(scene);
    std::string error;
    const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    if (!error.empty()) engine::Log::Tagged(kTag, error);

    auto& panel = ui.Panel(canvas, "StorePanel", false);
    menu.StorePanel = &panel;
    menu.selected_car = assets.garage.selectedThumbnail;
    menu.not_selected_car = assets.garage.otherThumbnail;
    // No bus is marked owned until the garage reads the store, so the menu's
    // creation never overwrites the stored selection with the first bus.
    auto& garage = scene.CreateObject("Garage");
    auto& platform = BuildStage(scene, garage, menu);
    for (int i = 0; i < static_cast<int>(buses.size()); ++i) {
        const auto& bus = buses[i];
        Cars car;
        car.price = bus.price;
        car.handling = bus.handling;
        car.power = bus.power;
        car.grip = bus.grip;
        car.carModel = &AddModel(scene, platform, i, bus);
        menu.carInfo.push_back(car);
    }
    BuildStrip(scene, panel, menu, assets.garage, buses);
    BuildSpecBars(ui, panel, menu);
    BuildActions(ui, panel, menu);
    // The paint, decal and wrap buttons go here.
    Group(scene, panel, "LooksPanel", kLooksPosition, kLooksSize);
    CashLabel(ui, panel, menu);
    BackButton(ui, panel, menu);
}

Store_Script& MainMenuScene::BuildSimpleStore(engine::Scene& scene, engine::GameObject& parent) {
    shell::UiBuilder ui(scene);
    const MenuAssets assets = MenuAssets::Load(MenuAssets::DefaultFile());
    auto& root = Group(scene, parent, "SimpleStore", {}, {});
    auto& store = root.AddComponent<Store_Script>();
    store.vehicles.reserve(assets.simpleStore.size());
    for (const auto& vehicle : assets.simpleStore) store.vehicles.push_back({vehicle.key, vehicle.price});
    auto& models = scene.CreateObject("players", &root);
    for (int i = 0; i < static_cast<int>(store.vehicles.size()); ++i) {
        auto& player = scene.CreateObject(fmt::format("player:{}", i), &models);
        player.AddComponent<engine::MeshRenderer>();
        player.SetActive(false);
        store.players.push_back(&player);
    }
    ui.Button(root, "onPrev", {-kStoreArrowColumn, 0}, kStoreArrowSize, [&store] { store.onPrev(); });
    ui.Button(root, "onNext", {kStoreArrowColumn, 0}, kStoreArrowSize, [&store] { store.onNext(); });
    store.startBtn = &ui.Button(root, "OnStorePlayBtnClick", kActionPosition, kActionSize, [] {
                          if (MenuManager::instance) MenuManager::instance->OnStorePlayBtnClick();
                      }).gameObject();
    auto& buy = ui.Button(root, "onPurchase", kActionPosition, kActionSize, [&store] { store.onPurchase(); });
    store.buyBtn = &buy.gameObject();
    store.price = &ui.Label(buy.gameObject(), "price", "", kPricePosition, kPriceSize);
    // Which ad would unlock a vehicle here is not decided yet, so the watch button only shows.
    store.WatchVideoBtn = &ui.Image(root, "WatchVideoBtn", "button", kWatchPosition, kActionSize).gameObject();
    return store;
}

}  // namespace menu
