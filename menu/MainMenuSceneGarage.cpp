#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/vehicle/BusTable.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuAssets.h"
#include "menu/MenuManager.h"
#include "menu/ScrollContent.h"
#include "menu/Store_Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"

namespace menu {
namespace {

using shell::UiTheme;

constexpr char kTag[] = "MainMenuScene";
constexpr float kStripRow = -212;
constexpr float kStripBarRow = -322;
constexpr engine::Vector2 kArrowSize{88, 120};
constexpr float kArrowColumn = 584;
constexpr float kArrowRow = -20;
constexpr engine::Vector2 kActionSize{280, 90};
constexpr engine::Vector2 kActionPosition{400, -100};
constexpr engine::Vector2 kWatchPosition{90, -100};
constexpr engine::Vector2 kCaptionSize{140, 30};
constexpr engine::Vector2 kNamePosition{-8, 14};
constexpr engine::Vector2 kNameSize{122, 52};
constexpr int kNameFontSize = 18;
constexpr engine::Vector2 kCaptionPosition{0, -30};
constexpr engine::Vector2 kLockSize{26, 26};
constexpr engine::Vector2 kLockPosition{59, 39};
constexpr float kSpecsColumn = -330;
constexpr float kSpecsTop = 150;
constexpr float kSpecsSpacing = 56;
constexpr engine::Vector2 kSpecBarSize{240, 24};
constexpr engine::Vector2 kSpecLabelSize{150, 40};
constexpr float kSpecLabelOffset = -215;
constexpr engine::Vector2 kLooksPosition{-420, -60};
constexpr engine::Vector2 kLooksSize{300, 160};
constexpr int kHexBase = 16;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 0;
constexpr long kChannelMask = 0xFF;
constexpr float kChannelMax = 255;
constexpr std::size_t kHexColourLength = 7;  // "#RRGGBB"

constexpr engine::Vector2 kStoreArrowSize{90, 120};
constexpr float kStoreArrowColumn = 400;

// "#RRGGBB" to a colour; anything else is white.
engine::Color ParseColour(const std::string& hex) {
    if (hex.size() != kHexColourLength || hex[0] != '#') return engine::Color::white();
    const long value = std::strtol(hex.c_str() + 1, nullptr, kHexBase);
    const auto channel = [value](int shift) {
        return static_cast<float>((value >> shift) & kChannelMask) / kChannelMax;
    };
    return {channel(kRedShift), channel(kGreenShift), channel(kBlueShift), 1};
}

void AddThumbnail(shell::UiBuilder& ui, engine::GameObject& content, MenuManager& menu,
                  const MenuAssets::Garage& layout, int index, int count, Cars& car, const engine::BusSpec& bus) {
    const float x = (index - (count - 1) / 2.0f) * layout.thumbnailSpacing;
    auto& button = ui.Button(content, fmt::format("CarButtonThumbnails:{}", index), {x, 0}, layout.thumbnailSize,
                             [&menu, index] { menu.CarButtonThumbnails(index); });
    auto& object = button.gameObject();
    car.button_sprite = object.GetComponent<engine::Image>();
    car.button_sprite->sprite = layout.otherThumbnail;
    ui.Label(object, "name", bus.name, kNamePosition, kNameSize, kNameFontSize);
    auto& details = ui.Label(object, "detailsTabTxt", "SELECT", kCaptionPosition, kCaptionSize, UiTheme::kSmallSize);
    details.color = UiTheme::kAccent;
    car.detailsTabTxt = &details;
    auto& lock = ui.Image(object, "lockImg", UiTheme::Icon::kLock, kLockPosition, kLockSize);
    lock.raycastTarget = false;
    car.lockImg = &lock.gameObject();
}

// A box in the bus's size and body colour stands in for its model.
engine::GameObject& AddModel(engine::Scene& scene, engine::GameObject& garage, int index, const engine::BusSpec& bus) {
    auto& model = scene.CreateObject(fmt::format("carModel:{}", index), &garage);
    auto& mesh = model.AddComponent<engine::MeshRenderer>();
    mesh.size = {bus.width, bus.height, bus.length};
    mesh.material.color = ParseColour(bus.bodyColor);
    return model;
}

void BuildSpecBars(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
    const std::pair<const char*, engine::Ref<engine::Image>*> bars[] = {
        {"handling", &menu.handling}, {"power", &menu.power}, {"grip", &menu.grip}};
    const char* captions[] = {"Handling", "Power", "Grip"};
    float y = kSpecsTop;
    for (std::size_t i = 0; i < std::size(bars); ++i) {
        const auto& [name, slot] = bars[i];
        auto& label = ui.Label(panel, std::string(name) + "Label", captions[i], {kSpecsColumn + kSpecLabelOffset, y},
                               kSpecLabelSize);
        label.alignment = engine::Text::Alignment::MiddleRight;
        ui.Image(panel, std::string(name) + "Track", UiTheme::Sprite::kTrack, {kSpecsColumn, y}, kSpecBarSize)
            .raycastTarget = false;
        auto& bar = ui.Image(panel, name, "loading_fill", {kSpecsColumn, y}, kSpecBarSize);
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
    auto& window = ui.Group(panel, "ThumbnailWindow", {0, kStripRow}, {layout.visibleWidth, layout.thumbnailSize.y});
    window.AddComponent<engine::RectMask>();
    auto& strip = ui.Group(window, "Thumbnails", {}, {width, layout.thumbnailSize.y});
    auto& rect = *strip.GetComponent<engine::RectTransform>();
    for (int i = 0; i < count; ++i) AddThumbnail(ui, strip, menu, layout, i, count, menu.carInfo[i], buses[i]);

    auto& bar = scene.CreateObject("car_thumbnail", &panel);
    auto& barRect = bar.AddComponent<engine::RectTransform>();
    barRect.anchoredPosition = {0, kStripBarRow};
    barRect.sizeDelta = {layout.visibleWidth, UiTheme::kScrollbarThickness};
    bar.AddComponent<engine::Image>().sprite = "scrollbar";
    menu.car_thumbnail = &bar.AddComponent<engine::Scrollbar>();
    // 0 shows the first bus at the left edge, 1 the last at the right.
    auto& scroll = panel.AddComponent<ScrollContent>();
    scroll.scrollbar = menu.car_thumbnail;
    scroll.content = &rect;
    const float overflow = std::max(0.0f, width - layout.visibleWidth);
    scroll.atZero = {overflow / 2, 0};
    scroll.atOne = {-overflow / 2, 0};
}

void BuildActions(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
    ui.IconButton(panel, "ChangePrev", UiTheme::Icon::kPrevious, {-kArrowColumn, kArrowRow}, kArrowSize,
                  [&menu] { menu.ChangePrev(); });
    ui.IconButton(panel, "ChangeNext", UiTheme::Icon::kNext, {kArrowColumn, kArrowRow}, kArrowSize,
                  [&menu] { menu.ChangeNext(); });
    auto& start = ui.IconCaptionButton(panel, "OnStorePlayBtnClick", UiTheme::Icon::kPlay, "START", kActionPosition,
                                       kActionSize, [&menu] { menu.OnStorePlayBtnClick(); });
    menu.startBtn = &start.gameObject();
    // The price is the buy button's caption, after a coin.
    auto& buy = ui.IconCaptionButton(panel, "BuyAnItem", UiTheme::Icon::kCoin, "", kActionPosition, kActionSize,
                                     [&menu] { menu.BuyAnItem(); });
    menu.buyBtn = &buy.gameObject();
    auto* price = buy.gameObject().GetComponentInChildren<engine::Text>(true);
    price->gameObject().SetName("carPrice");
    menu.carPrice = price;
    auto& watch = ui.IconCaptionButton(panel, "FreeCarAd", UiTheme::Icon::kVideo, "Free", kWatchPosition,
                                       {kActionSize.y * 2, kActionSize.y}, [&menu] { menu.FreeCarAd(); });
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

    auto& panel = ui.Panel(canvas, "StorePanel", false, "Garage");
    menu.StorePanel = &panel;
    menu.selected_car = assets.garage.selectedThumbnail;
    menu.not_selected_car = assets.garage.otherThumbnail;
    // No bus is marked owned until the garage reads the store, so the menu's
    // creation never overwrites the stored selection with the first bus.
    auto& garage = scene.CreateObject("Garage");
    for (int i = 0; i < static_cast<int>(buses.size()); ++i) {
        const auto& bus = buses[i];
        Cars car;
        car.price = bus.price;
        car.handling = bus.handling;
        car.power = bus.power;
        car.grip = bus.grip;
        car.carModel = &AddModel(scene, garage, i, bus);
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
    ui.IconButton(root, "onPrev", UiTheme::Icon::kPrevious, {-kStoreArrowColumn, 0}, kStoreArrowSize,
                  [&store] { store.onPrev(); });
    ui.IconButton(root, "onNext", UiTheme::Icon::kNext, {kStoreArrowColumn, 0}, kStoreArrowSize,
                  [&store] { store.onNext(); });
    store.startBtn = &ui.IconCaptionButton(root, "OnStorePlayBtnClick", UiTheme::Icon::kPlay, "START", kActionPosition,
                                           kActionSize, [] {
                                               if (MenuManager::instance) MenuManager::instance->OnStorePlayBtnClick();
                                           }).gameObject();
    auto& buy = ui.IconCaptionButton(root, "onPurchase", UiTheme::Icon::kCoin, "", kActionPosition, kActionSize,
                                     [&store] { store.onPurchase(); });
    store.buyBtn = &buy.gameObject();
    auto* price = buy.gameObject().GetComponentInChildren<engine::Text>(true);
    price->gameObject().SetName("price");
    store.price = price;
    // Which ad would unlock a vehicle here is not decided yet, so the watch button only shows.
    store.WatchVideoBtn = &ui.Image(root, "WatchVideoBtn", "button", kWatchPosition, kActionSize).gameObject();
    return store;
}

}  // namespace menu
