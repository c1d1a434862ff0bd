/*
 * Assembles the garage screen: the 3D showroom with its buses, and the panel of controls laid over
 * it. BuildGarage runs in a fixed order, because later steps read what earlier ones left in the
 * MenuManager: the panel comes first, then the stage and reflection probe, then one model and one
 * carInfo entry per bus, and last the thumbnails, bars and buttons. The helpers mostly store the
 * objects they create in the menu's fields, so the menu can change them at run time. A bus is
 * known everywhere by its index in the bus table, which links its model, its thumbnail and its
 * look. BuildSimpleStore stands apart, with its own asset load and a Store_Script in place of the
 * garage's state.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPalette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/BusModel.h"
#include "engine/vehicle/BusTable.h"
#include "menu/CarCustom.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuAssets.h"
#include "menu/MenuManager.h"
#include "menu/PlatformArrival.h"
#include "menu/ScrollContent.h"
#include "menu/ShowroomStage.h"
#include "menu/Store_Script.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"
#include "utilities/ButtonPlaySounds.h"
#include "utilities/RenderCubemap.h"
#include "utilities/RotateObject.h"
#include "utilities/RotateObjects.h"
#include "utilities/SoundControl.h"
#include "utilities/seconanimation.h"

namespace menu {
namespace {

using shell::UiTheme;

constexpr char kTag[] = "MainMenuScene";
constexpr float kStripRow = -212;
constexpr float kStripBarRow = -322;
constexpr engine::Vector2 kArrowSize{88, 120};
// With rectangles centred on their positions, the next arrow begins at 584 - 44 = 540, exactly
// where START ends (400 + 140). Widening either one, or moving them closer, makes them overlap.
constexpr float kArrowColumn = 584;
constexpr float kArrowRow = -20;
constexpr engine::Vector2 kActionSize{280, 90};
// START and the buy button share this spot, in the garage and in the simple store alike, so they
// are meant to be shown one at a time.
constexpr engine::Vector2 kActionPosition{400, -100};
constexpr engine::Vector2 kWatchPosition{90, -100};
constexpr engine::Vector2 kCaptionSize{140, 30};
constexpr engine::Vector2 kNamePosition{-8, 14};
constexpr engine::Vector2 kNameSize{122, 52};
constexpr int kNameFontSize = shell::UiTheme::kSmallSize;
constexpr engine::Vector2 kCaptionPosition{0, -30};
constexpr engine::Vector2 kLockSize{26, 26};
constexpr engine::Vector2 kLockPosition{59, 39};
constexpr float kSpecsColumn = -330;
constexpr float kSpecsTop = 150;
// Three rows downwards from kSpecsTop: 150, 94 and 38.
constexpr float kSpecsSpacing = 56;
constexpr engine::Vector2 kSpecBarSize{240, 24};
constexpr engine::Vector2 kSpecLabelSize{150, 40};
// Puts the centre of a label at -330 - 215 = -545. Its right edge is then at -470, 20 short of the
// bar's left edge at -450.
constexpr float kSpecLabelOffset = -215;
// The top edge lies at -60 + 80 = 20, just under the lowest spec bar, whose bottom is at 38 - 12 =
// 26. A fourth bar would run into this panel.
constexpr engine::Vector2 kLooksPosition{-360, -60};
constexpr engine::Vector2 kLooksSize{300, 160};
// The showroom: a turning platform on a tiled floor before a lit back wall,
// filmed from in front and a little above.
constexpr float kPlatformRadius = 10;
// Also the height at which the buses stand, so changing it moves deck, ring and models together.
constexpr float kPlatformHeight = 0.25f;
constexpr float kRingWidth = 0.3f;
// Gives 120 / 4 = 30 tiles a side. Keep it a multiple of the tile size, or the last row and column
// will stick out past the edge.
constexpr float kFloorSize = 120;
constexpr float kFloorTile = 4;
constexpr engine::Vector3 kWallSize{80, 16, 1};
// Measured to the middle of the wall. The face towards the room is half the wall's depth nearer,
// at 18 - 0.5 = 17.5, and the lights and the wheel are placed from that face.
constexpr float kWallDistance = 18;
constexpr int kWallLights = 7;
constexpr float kWallLightSpacing = 9;
constexpr engine::Vector3 kWallLightSize{2, 0.3f, 0.2f};
constexpr float kWallLightHeight = 0.4f;  // of the wall's height
// The platform starts turned so the bus shows its front three-quarters.
constexpr float kPlatformStartYaw = 150;
// One full turn takes 360 / 12 = 30 seconds.
constexpr float kPlatformDegreesPerSecond = 12;
// The showroom's reflections: filmed from the middle of the bus, mirrored on its paint.
constexpr float kProbeHeight = 2;
// Has to reach the far corners of the floor, about 85 units away along the diagonal (60 times the
// root of 2), or they would be missing from the reflections.
constexpr float kProbeFarClip = 120;
constexpr float kPaintReflectivity = 0.3f;
// Between the bus and the next arrow, above START.
constexpr engine::Vector2 kHornPosition{400, 20};
constexpr engine::Vector2 kHornSize{180, 90};
constexpr engine::Vector3 kCameraPosition{0, 5.5f, -23};
// Tilting by 10 degrees lowers the view's centre line by about 4 over the 23 units to the
// platform's axis, so it crosses the axis near 1.4, at the body of the bus. Change it together
// with kCameraPosition.
constexpr engine::Vector3 kCameraAngles{10, 0, 0};
constexpr float kCameraFieldOfView = 42;
constexpr engine::Color kFloorTiles[] = {{0.22f, 0.23f, 0.26f, 1}, {0.26f, 0.27f, 0.3f, 1}};
constexpr engine::Color kPlatformColor{0.55f, 0.57f, 0.6f, 1};
constexpr engine::Color kRingColor{0.4f, 0.75f, 1, 1};
constexpr engine::Color kRingGlow{0.25f, 0.55f, 0.8f, 1};
constexpr engine::Color kWallColor{0.3f, 0.34f, 0.42f, 1};
constexpr engine::Color kWallLight{1, 0.95f, 0.85f, 1};
constexpr engine::Color kWallLightGlow{0.8f, 0.75f, 0.6f, 1};

// A wheel hung low on the back wall beside the bus, clear of the panels,
// turning all the while: at roof height behind the bus it read as a fan.
constexpr float kWallWheelRadius = 1.5f;
constexpr float kWallWheelClearance = 0.3f;  // above the floor
// The depth works out at 18 - 0.5 - 0.1 = 17.4. With a wheel 0.1 deep, its back stays 0.05 in
// front of the wall, so the two never share a plane.
constexpr engine::Vector3 kWallWheelCentre{9, kWallWheelRadius + kWallWheelClearance,
                                           kWallDistance - kWallSize.z / 2 - 0.1f};
constexpr int kWallWheelSegments = 24;
constexpr int kWallWheelSpokes = 6;
constexpr float kTyreThickness = 0.35f;
// Also the extra length given to each tyre piece in AddWallWheel, so a change here alters the tyre
// as well as the spokes.
constexpr float kSpokeWidth = 0.16f;
constexpr float kWheelDepth = 0.1f;
constexpr float kHubSide = 0.5f;

constexpr engine::Vector2 kStoreArrowSize{90, 120};
constexpr float kStoreArrowColumn = 400;

// Adds one bus's button to the strip and records its image, caption and lock in `car`, which must
// be the entry in menu.carInfo, not a copy. The handler keeps the index rather than the entry, so
// it does not depend on where the vector holds its elements.
void AddThumbnail(shell::UiBuilder& ui, engine::GameObject& content, MenuManager& menu,
                  const MenuAssets::Garage& layout, int index, int count, Cars& car, const engine::BusSpec& bus) {
    // Centres the row on the strip. With six buses 100 apart, index 0 lands at -250 and index 5 at
    // 250; dividing by 2.0f keeps the half that integer division would drop.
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
    // Lets a press on the lock fall through to the button beneath it.
    lock.raycastTarget = false;
    car.lockImg = &lock.gameObject();
}

// The bus as the garage shows it, standing on the platform, the room mirrored in its paint.
engine::GameObject& AddModel(engine::Scene& scene, engine::GameObject& platform, int index, const engine::BusSpec& bus,
                             const utilities::RenderCubemap& reflections) {
    auto& model = scene.CreateObject(fmt::format("carModel:{}", index), &platform);
    model.transform().SetLocalPosition({0, kPlatformHeight, 0});
    // Dress has to come before the search for the body below, since it is what builds the bus
    // under `model`. Where no body is found, the paint simply keeps its material without
    // reflections.
    engine::BusModel::Dress(scene, model, bus, {});
    PlatformArrival::Equip(model, bus.wheelRadius);
    if (auto* body = model.Find(engine::BusModel::kBodyName))
        for (auto* paint : body->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            paint->material.reflection = reflections.cubemap;
            paint->material.reflectivity = kPaintReflectivity;
        }
    return model;
}

// Where a bus rolling on reaches the middle of the platform: every bus of the garage moves on to its second state.
void AddPlatformGate(engine::Scene& scene, engine::GameObject& platform) {
    auto& gate = scene.CreateObject("PlatformGate", &platform);
    auto& volume = gate.AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    // Twice the sensor height, centred one sensor height up, makes the box rise from the
    // platform's origin instead of reaching below it.
    volume.SetSize({PlatformArrival::kSensorSize, 2 * PlatformArrival::kSensorHeight, PlatformArrival::kSensorSize});
    volume.SetCenter({0, PlatformArrival::kSensorHeight, 0});
    // The list is gathered when it is asked for, not now: the gate is built before the first bus
    // enters carInfo, so a list made here would be empty. Without a MenuManager the result is an
    // empty list.
    gate.AddComponent<utilities::seconanimation>().buses = [] {
        std::vector<engine::GameObject*> models;
        if (const MenuManager* garage = MenuManager::instance.get())
            for (const auto& car : garage->carInfo)
                if (car.carModel) models.push_back(car.carModel.get());
        return models;
    };
}

// A camera that never draws to the screen, filming the room for the bus's reflections.
utilities::RenderCubemap& AddReflectionProbe(engine::Scene& scene, engine::GameObject& garage) {
    auto& probe = scene.CreateObject("ReflectionProbe", &garage);
    probe.transform().SetLocalPosition({0, kProbeHeight, 0});
    auto& lens = probe.AddComponent<engine::Camera>();
    lens.farClipPlane = kProbeFarClip;
    // Keeps this lens out of normal drawing, so it does not compete with the showroom camera.
    lens.SetEnabled(false);
    auto& capture = probe.AddComponent<utilities::RenderCubemap>();
    // Must happen before returning, because BuildGarage passes the capture straight to AddModel,
    // which copies its cubemap into the paint materials.
    capture.Initialize();
    return capture;
}

// Creates a child object that draws `mesh`. Emission belongs to the whole renderer, so parts that
// glow need a mesh of their own; the default of clear adds no glow.
engine::MeshRenderer& AddShape(engine::Scene& scene, engine::GameObject& parent, const char* name,
                               std::shared_ptr<const engine::Mesh> mesh,
                               engine::Color emission = engine::Color::clear()) {
    auto& renderer = scene.CreateObject(name, &parent).AddComponent<engine::MeshRenderer>();
    renderer.shape = std::move(mesh);
    renderer.material.emission = emission;
    return renderer;
}

// Tyre, spokes and hub face the camera in the wheel's own x-y plane, so the
// spinner's turn about its z axis turns the wheel on the wall.
void AddWallWheel(engine::Scene& scene, engine::GameObject& garage, engine::MeshBuilder& builder) {
    constexpr float kFullTurn = 360;
    const float step = kFullTurn / kWallWheelSegments;
    // Length of one side of the 24-sided polygon around the wheel's circle: 2 * 1.5 * tan(7.5
    // degrees) is about 0.395. The angle is half a step, hence pi over 360 and not 180. The added
    // 0.16 makes neighbouring boxes overlap, closing the wedges that would open at the outer edge.
    const float segment = 2 * kWallWheelRadius * std::tan(step * std::numbers::pi_v<float> / kFullTurn) + kSpokeWidth;
    for (int i = 0; i < kWallWheelSegments; ++i) {
        const float degrees = step * static_cast<float>(i);
        const float radians = degrees * std::numbers::pi_v<float> / (kFullTurn / 2);
        // Each box sits on the circle and is turned by the same angle, so its thin side points
        // along the radius and its long side follows the rim.
        builder.Box({kWallWheelRadius * std::cos(radians), kWallWheelRadius * std::sin(radians), 0},
                    {kTyreThickness, segment, kWheelDepth}, engine::WorldPalette::kTyre,
                    engine::Quaternion::AngleAxis(degrees, {0, 0, 1}));
    }
    for (int i = 0; i < kWallWheelSpokes; ++i) {
        const float degrees = kFullTurn / kWallWheelSpokes * static_cast<float>(i);
        // Each box spans a full diameter through the hub and ends at the tyre's centre line,
        // hidden inside the tyre. At half the depth, its faces lie behind those of tyre and hub
        // and do not flicker against them.
        builder.Box({}, {2 * kWallWheelRadius, kSpokeWidth, kWheelDepth / 2}, engine::WorldPalette::kHub,
                    engine::Quaternion::AngleAxis(degrees, {0, 0, 1}));
    }
    builder.Box({}, {kHubSide, kHubSide, kWheelDepth}, kPlatformColor);
    auto& wheel = AddShape(scene, garage, "WallWheel", builder.Build());
    wheel.castShadows = false;
    // The mesh was built around its own origin and is moved into place only here, so the wheel
    // turns about its hub and not about the middle of the room.
    wheel.transform().SetLocalPosition(kWallWheelCentre);
    wheel.gameObject().AddComponent<utilities::RotateObjects>();
}

// The floor, the back wall with its lights and wheel, and the platform; returns the platform.
engine::GameObject& BuildStage(engine::Scene& scene, engine::GameObject& garage, MenuManager& menu) {
    // One builder makes the meshes of the whole stage in turn. This counts on Build leaving it
    // empty; otherwise the room's boxes would turn up again in the glowing lights and in the
    // wheel.
    engine::MeshBuilder builder;
    for (float x = -kFloorSize / 2; x < kFloorSize / 2; x += kFloorTile)
        for (float z = -kFloorSize / 2; z < kFloorSize / 2; z += kFloorTile) {
            // The masking with 1 also works for the negative tile numbers on half the floor: tile
            // (-15, -14) sums to -29 and gives 1, where a remainder would give -1 and index
            // outside kFloorTiles.
            const int parity = static_cast<int>(std::floor(x / kFloorTile) + std::floor(z / kFloorTile)) & 1;
            builder.Decal({x + kFloorTile / 2, 0, z + kFloorTile / 2}, {kFloorTile, kFloorTile}, kFloorTiles[parity]);
        }
    builder.Box({0, kWallSize.y / 2, kWallDistance}, kWallSize, kWallColor);
    AddShape(scene, garage, "ShowroomRoom", builder.Build()).castShadows = false;
    for (int i = 0; i < kWallLights; ++i) {
        // Seven lights 9 apart run from -27 to 27. Their centres lie on the wall's face, so half
        // of each light's depth stands out from it.
        const float x = (static_cast<float>(i) - (kWallLights - 1) / 2.0f) * kWallLightSpacing;
        builder.Box({x, kWallSize.y * kWallLightHeight, kWallDistance - kWallSize.z / 2}, kWallLightSize, kWallLight);
    }
    AddShape(scene, garage, "ShowroomLights", builder.Build(), kWallLightGlow).castShadows = false;
    AddWallWheel(scene, garage, builder);

    auto& platform = scene.CreateObject("Turntable", &garage);
    platform.transform().SetLocalEulerAngles({0, kPlatformStartYaw, 0});
    auto& turn = platform.AddComponent<utilities::RotateObject>();
    turn.Yaxis = true;
    turn.IsInUpdate = true;
    turn.speed = kPlatformDegreesPerSecond;
    auto& deck = platform.AddComponent<engine::MeshRenderer>();
    // The deck hangs on the turning object itself, so its mesh is in the platform's own space,
    // while the other stage meshes are in the garage's.
    deck.shape =
        builder.Cylinder({0, kPlatformHeight / 2, 0}, kPlatformRadius, kPlatformHeight, kPlatformColor, 40).Build();
    deck.castShadows = false;
    AddPlatformGate(scene, platform);
    // The ring's top is at 0.125 + 0.1 = 0.225, below the deck's 0.25, so the deck covers its
    // middle and just the outer 0.3 shows as a glowing rim.
    builder.Cylinder({0, kPlatformHeight / 2, 0}, kPlatformRadius + kRingWidth, kPlatformHeight * 0.8f, kRingColor, 40);
    AddShape(scene, garage, "TurntableRing", builder.Build(), kRingGlow).castShadows = false;

    auto& camera = scene.CreateObject("ShowroomCamera", &garage);
    camera.tag = engine::Camera::kMainCameraTag;
    camera.transform().SetLocalPosition(kCameraPosition);
    camera.transform().SetLocalEulerAngles(kCameraAngles);
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = kCameraFieldOfView;
    auto& stage = garage.AddComponent<ShowroomStage>();
    // Reads the panel from the menu, so StorePanel must be set before the stage is built.
    stage.panel = menu.StorePanel;
    stage.camera = &lens;
    return platform;
}

// Builds the three bars and points the menu's handling, power and grip at their fills. `bars` and
// `captions` are matched by position, so they must keep the same order and length.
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
        // Created after the track at the same place and size, so that the fill lies over it.
        auto& bar = ui.Image(panel, name, "loading_fill", {kSpecsColumn, y}, kSpecBarSize);
        bar.type = engine::Image::ImageType::Filled;
        *slot = &bar;
        y -= kSpecsSpacing;
    }
}

// Lays the thumbnails on a strip behind a masked window and ties it to a scrollbar and to
// dragging. Needs one carInfo entry per bus already in place, since both lists are read with the
// same index.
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
    // How much of the strip does not fit. A strip 900 wide in a window of 700 leaves 200, so it
    // travels from 100 to -100. If everything fits, this is 0 and both ends coincide, so the strip
    // stays centred.
    const float overflow = std::max(0.0f, width - layout.visibleWidth);
    scroll.atZero = {overflow / 2, 0};
    scroll.atOne = {-overflow / 2, 0};
    scroll.ScrollByDrag(window);
}

// Adds the arrows, START, buy, watch and horn buttons. Their handlers hold the menu by reference,
// so the menu must live as long as the panel does.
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
                                     [&menu] { menu.AskToBuy(); });
    menu.buyBtn = &buy.gameObject();
    // The button is made with an empty caption, yet its text object is still expected to exist: it
    // is renamed and kept as the place where the price is written.
    auto* price = buy.gameObject().GetComponentInChildren<engine::Text>(true);
    price->gameObject().SetName("carPrice");
    menu.carPrice = price;
    auto& watch = ui.IconCaptionButton(panel, "FreeCarAd", UiTheme::Icon::kVideo, "Free", kWatchPosition,
                                       {kActionSize.y * 2, kActionSize.y}, [&menu] { menu.FreeCarAd(); });
    menu.watchVideoBtn = &watch.gameObject();
    // Any bus may be honked, bought or not: a random horn of the set each press.
    auto& horns = ui.Group(panel, "HornSounds", {}, {});
    horns.AddComponent<engine::AudioSource>();
    horns.AddComponent<utilities::SoundControl>();
    // No handler is passed; the press is left to the ButtonPlaySounds component added to the
    // button.
    ui.IconCaptionButton(panel, "ButtonPlay", UiTheme::Icon::kSound, "Horn", kHornPosition, kHornSize, {})
        .gameObject()
        .AddComponent<utilities::ButtonPlaySounds>();
    // These three start hidden, because which of them applies depends on the bus selected. The
    // horn stays visible.
    for (auto* button : {&start, &buy, &watch}) button->gameObject().SetActive(false);
}

}  // namespace

void MainMenuScene::BuildGarage(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                                const MenuAssets& assets) {
    shell::UiBuilder ui(scene);
    std::string error;
    // Held for the whole function, as `buses` refers into it. An error is only logged, and the
    // garage is built from whatever table came back.
    const auto kept = engine::BusTable::Kept(error);
    const auto& buses = *kept;
    if (!error.empty()) engine::Log::Tagged(kTag, error);

    auto& panel = ui.Panel(canvas, "StorePanel", false, "Garage");
    // Left unfilled, so the showroom's bus shows through between the controls.
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    // Set before BuildStage, which copies it into the ShowroomStage.
    menu.StorePanel = &panel;
    menu.selected_car = assets.garage.selectedThumbnail;
    menu.not_selected_car = assets.garage.otherThumbnail;
    // No bus is marked owned until the garage reads the store, so the menu's
    // creation never overwrites the stored selection with the first bus.
    auto& garage = scene.CreateObject("Garage");
    auto& platform = BuildStage(scene, garage, menu);
    auto& reflections = AddReflectionProbe(scene, garage);
    auto* stage = garage.GetComponent<ShowroomStage>();
    stage->reflections = &reflections;
    for (int i = 0; i < static_cast<int>(buses.size()); ++i) {
        const auto& bus = buses[i];
        Cars car;
        car.price = bus.price;
        car.handling = bus.handling;
        car.power = bus.power;
        car.grip = bus.grip;
        car.carModel = &AddModel(scene, platform, i, bus, reflections);
        // Added in table order, so positions in the stage's list match those in menu.carInfo.
        stage->models.push_back(car.carModel);
        // Stores a copy whose thumbnail fields are still unset; BuildStrip fills them in
        // afterwards, directly in the menu's list.
        menu.carInfo.push_back(car);
    }
    BuildStrip(scene, panel, menu, assets.garage, buses);
    BuildSpecBars(ui, panel, menu);
    BuildActions(ui, panel, menu);
    menu.CarData = &CarCustom::Get();
    // Puts each bus in its look, which needs both the finished models and the index under which
    // the look is kept.
    for (int i = 0; i < static_cast<int>(buses.size()); ++i) menu.CarData->Wear(*menu.carInfo[i].carModel, i);
    BuildLooks(ui, Group(scene, panel, "LooksPanel", kLooksPosition, kLooksSize), garage, menu, buses.size());
    BuildLookSwatch(ui, panel);
    CashLabel(ui, panel, menu);
    BackButton(ui, panel, menu);
}

// Builds the store under `parent` and returns the component that runs it. That component sits on
// the root of the buttons calling it, which is why their handlers may hold it by reference.
Store_Script& MainMenuScene::BuildSimpleStore(engine::Scene& scene, engine::GameObject& parent) {
    shell::UiBuilder ui(scene);
    const MenuAssets assets = MenuAssets::Load(MenuAssets::DefaultFile());
    auto& root = Group(scene, parent, "SimpleStore", {}, {});
    auto& store = root.AddComponent<Store_Script>();
    store.vehicles.reserve(assets.simpleStore.size());
    for (const auto& vehicle : assets.simpleStore) store.vehicles.push_back({vehicle.key, vehicle.price});
    auto& models = scene.CreateObject("players", &root);
    // One object per vehicle, in the same order, so an index into `vehicles` also fits `players`.
    // All start hidden.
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
                                           kActionSize,
                                           [] {
                                               // The menu is looked up at the time of the press, so
                                               // on a screen without a MenuManager the button does
                                               // nothing.
                                               if (MenuManager::instance) MenuManager::instance->OnStorePlayBtnClick();
                                           })
                          .gameObject();
    auto& buy = ui.IconCaptionButton(root, "onPurchase", UiTheme::Icon::kCoin, "", kActionPosition, kActionSize,
                                     [&store] { store.onPurchase(); });
    store.buyBtn = &buy.gameObject();
    // As in the garage, the empty caption's text object becomes the price label.
    auto* price = buy.gameObject().GetComponentInChildren<engine::Text>(true);
    price->gameObject().SetName("price");
    store.price = price;
    // Which ad would unlock a vehicle here is not decided yet, so the watch button only shows.
    store.WatchVideoBtn = &ui.Image(root, "WatchVideoBtn", "button", kWatchPosition, kActionSize).gameObject();
    return store;
}

}  // namespace menu
