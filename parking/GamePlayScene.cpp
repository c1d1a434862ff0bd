/*
 * Fills a scene with what a parking level needs and hangs it on one GamePlay_Manager: panels,
 * sounds, cameras and the lists of levels and buses. Build loads the tables, and both public ways
 * in end at the private BuildWith, which runs the parts in order. Levels and buses are only listed
 * here; each entry holds shared pointers to the tables and builds its object later, long after
 * these functions have returned.
 */
#include "parking/GamePlayScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/FollowCamera.h"
#include "engine/vehicle/GuideLines.h"
#include "menu/CarCustom.h"
#include "menu/MenuManager.h"
#include "menu/PausePanel.h"
#include "parking/Collision_Handler.h"
#include "parking/GamePlay_Manager.h"
#include "parking/ParkingLevelBuilder.h"
#include "parking/ParkingLevelTable.h"
#include "shell/UiBuilder.h"
#include "utilities/RManager.h"
#include "utilities/VehicleOptimized.h"

namespace parking {
namespace {

constexpr float kMusicSeconds = 120;
constexpr float kClickSeconds = 0.15f;
constexpr float kVictorySeconds = 2.5f;
constexpr float kCheerSeconds = 3;
constexpr float kAlarmSeconds = 1.5f;
constexpr float kMirrorHeightShare = 0.8f;
constexpr float kLookBehindDegrees = 180;
// Drawn after the follow camera, over its picture, in the HUD's mirror area.
constexpr int kMirrorDepth = 1;
// Low enough to judge the bus's line against a bay, high enough to see the bay coming.
constexpr float kTopViewHeight = 30;
// The banner and the HUD's top row cover the top of the picture: the view
// sits this far ahead of the bus, so what lies ahead stays in sight.
constexpr float kTopViewLead = 6;
// The headlamps' pool of light on the ground ahead, for devices that can afford it.
constexpr float kLightPoolLength = 7;
// A bus 2.5 m wide gets a pool 3.25 m wide.
constexpr float kLightPoolWidthShare = 1.3f;  // of the bus's width
// A decal lying exactly in the ground's plane would flicker against it.
constexpr float kLightPoolLift = 0.04f;
constexpr engine::Color kLightPool{1, 0.95f, 0.75f, 0.3f};
constexpr engine::Color kLightPoolGlow{0.5f, 0.47f, 0.35f, 1};
// The guide lines glow a little, so they read in the bus's own shadow.
constexpr engine::Color kGuideGlow{0.45f, 0.38f, 0.05f, 1};

engine::AudioSource& Source(engine::Scene& scene, const char* name) {
    return scene.CreateObject(name).AddComponent<engine::AudioSource>();
}

// Off as built; VehicleOptimized switches them on where memory allows.
void AddExtraLights(engine::Scene& scene, engine::GameObject& bus, const engine::BusSpec& model) {
    auto& lights = scene.CreateObject("ExtraLights", &bus);
    engine::MeshBuilder pool;
    // The decal is placed by its centre: for a 12 m bus that is 6 + 3.5 = 9.5 m ahead of the
    // middle, so the pool runs from the front bumper at 6 m to 13 m.
    pool.Decal({0, kLightPoolLift, model.length / 2 + kLightPoolLength / 2},
               {model.width * kLightPoolWidthShare, kLightPoolLength}, kLightPool);
    auto& renderer = lights.AddComponent<engine::MeshRenderer>();
    renderer.shape = pool.Build();
    renderer.material.color = kLightPool;
    renderer.material.emission = kLightPoolGlow;
    renderer.castShadows = false;
    lights.SetActive(false);
    bus.AddComponent<utilities::VehicleOptimized>().lights = &lights;
}

// Shown as the player last chose on the pause panel.
void AddGuideLines(engine::Scene& scene, engine::GameObject& bus) {
    auto& lines = scene.CreateObject("GuideLines", &bus);
    auto& renderer = lines.AddComponent<engine::MeshRenderer>();
    renderer.castShadows = false;
    renderer.material.emission = kGuideGlow;
    // Read once, when this bus is built; a later change of the choice has to reach the component
    // itself.
    lines.AddComponent<engine::GuideLines>().shown = GamePlay_Manager::GuideLinesChosen();
}

}  // namespace

void GamePlayScene::Build(engine::Scene& scene) {
    std::string error;
    const auto levels = ParkingLevelTable::Kept(error);
    // An empty table is logged and the build goes on, leaving the manager with no entries of that
    // kind.
    if (levels->empty()) engine::Log::Get().Write("[GamePlayScene] no parking levels: " + error);
    const auto buses = engine::BusTable::Kept(error);
    if (buses->empty()) engine::Log::Get().Write("[GamePlayScene] no buses: " + error);
    BuildWith(scene, levels, buses);
}

void GamePlayScene::BuildWith(engine::Scene& scene, const std::vector<ParkingLevel>& levels,
                              const std::vector<engine::BusSpec>& buses) {
    // Copies the caller's tables into shared ownership, because the entries read them after the
    // caller's vectors may be gone.
    BuildWith(scene, std::make_shared<const std::vector<ParkingLevel>>(levels),
              std::make_shared<const std::vector<engine::BusSpec>>(buses));
}

void GamePlayScene::BuildWith(engine::Scene& scene, const Levels& levels, const Buses& buses) {
    // Created first, since each part below stores what it builds in the manager.
    auto& manager = scene.CreateObject("GamePlay_Manager").AddComponent<GamePlay_Manager>();
    scene.CreateObject("RManager").AddComponent<utilities::RManager>();
    shell::UiBuilder ui(scene);
    auto& canvas = ui.Canvas("MainCanvas");
    manager.MainCanvas = canvas.GetComponent<engine::Canvas>();
    // The panels come before the sounds and the levels: BuildSounds looks for the pause panel to
    // give it the music, and BuildLevels searches the gameplay panel for its controls.
    BuildHud(ui, canvas, manager);
    BuildPausePanel(ui, canvas, manager);
    BuildFailPanel(ui, canvas, manager);
    BuildCompletePanel(ui, canvas, manager);
    BuildLoadingPanel(ui, canvas, manager);
    BuildSounds(scene, manager);
    BuildCamera(scene, manager);
    BuildLevels(levels, manager);
    BuildBuses(buses, levels, manager);
}

void GamePlayScene::BuildSounds(engine::Scene& scene, GamePlay_Manager& manager) {
    auto& music = Source(scene, "musicSource");
    music.clip = engine::AudioClip::Named("gameplay_music", kMusicSeconds);
    music.loop = true;
    music.playOnAwake = true;
    manager.musicSource = &music;
    // One-shot sounds get sources apart from the music, so stopping the music at the end of a
    // level does not cut off the alarm or the victory clip.
    manager.AudioClipPlayer = &Source(scene, "AudioClipPlayer");
    manager.BtnClickSource = &Source(scene, "BtnClickSource");
    manager.BtnClip = engine::AudioClip::Named("button_click", kClickSeconds);
    manager.victoryClip = engine::AudioClip::Named("victory", kVictorySeconds);
    manager.cheerSound = engine::AudioClip::Named("cheer", kCheerSeconds);
    manager.AlarmClip = engine::AudioClip::Named("alarm", kAlarmSeconds);
    // The pause panel is optional here: without it, or without its component, the music still
    // plays but is not linked to it.
    if (auto* pause = manager.PausePanel ? manager.PausePanel->GetComponent<menu::PausePanel>() : nullptr)
        pause->musicSource = &music;
}

void GamePlayScene::BuildCamera(engine::Scene& scene, GamePlay_Manager& manager) {
    auto& camera = scene.CreateObject("vehicleCam");
    camera.tag = engine::Camera::kMainCameraTag;
    camera.AddComponent<engine::Camera>();
    auto& follow = camera.AddComponent<engine::FollowCamera>();
    follow.topViewFollowsHeading = true;
    follow.topViewHeight = kTopViewHeight;
    // Holds during play only; FinishPoint sets it to 0 when its closing turn about the bus begins.
    follow.topViewLead = kTopViewLead;
    manager.vehicleCam = &follow;
}

// Each level is built when the controller first reaches for it.
void GamePlayScene::BuildLevels(const Levels& levels, GamePlay_Manager& manager) {
    // Found once and captured by every level's entry. GamePlayPanel is used without a check, so it
    // must be set by now.
    const engine::Ref<engine::GameObject> controls = manager.GamePlayPanel->Find("controlsBtn");
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const ParkingLevel& level = (*levels)[i];
        // The entry captures the shared table by value and an index into it, which keeps the
        // level's data alive until the level is built.
        manager.Levels.push_back(
            engine::LazyRef<engine::GameObject>::InSceneOf(manager, [levels, i, controls](engine::Scene& scene) {
                return &ParkingLevelBuilder::Build(scene, (*levels)[i], controls);
            }));
        // Pushed in step with Levels, so one index serves both lists and a reward can be read
        // without building its level.
        manager.Levels_score.push_back(level.reward);
        // If several levels carry the flag, the last one in the table wins.
        if (level.reverseTutorial) manager.reverseTutorialLvl = level.index;
    }
}

// Every bus, built when first reached for, stands at the start of the level
// the session will play.
void GamePlayScene::BuildBuses(const Buses& buses, const Levels& levels, GamePlay_Manager& manager) {
    // The level is settled now, not when a bus is built, so every bus of this scene gets the same
    // start even if LevelNum changes later.
    const int played = GamePlay_Manager::NearestIndex(menu::MenuManager::LevelNum, static_cast<int>(levels->size()));
    for (std::size_t i = 0; i < buses->size(); ++i)
        manager.Players.push_back(
            engine::LazyRef<engine::GameObject>::InSceneOf(manager, [buses, i, levels, played](engine::Scene& scene) {
                // A negative index means there is no level to start from; the bus then stays where
                // the factory put it.
                const ParkingLevel* start = played >= 0 ? &(*levels)[static_cast<std::size_t>(played)] : nullptr;
                // The position in the table is also the index under which CarCustom dresses the
                // bus, so the order of the table matters.
                return &BuildBus(scene, (*buses)[i], static_cast<int>(i), start);
            }));
}

engine::GameObject& GamePlayScene::BuildBus(engine::Scene& scene, const engine::BusSpec& model, int index,
                                            const ParkingLevel* start) {
    auto& bus = engine::BusFactory::Build(scene, model);
    menu::CarCustom::Get().Wear(bus, index);
    // Only the yaw is taken from the level, so the bus starts upright.
    if (start) {
        bus.transform().SetPosition(start->start);
        bus.transform().SetRotation(engine::Quaternion::Euler(0, start->startYaw, 0));
    }
    bus.AddComponent<Collision_Handler>();
    AddRearCamera(scene, bus, model);
    AddExtraLights(scene, bus, model);
    AddGuideLines(scene, bus);
    // Switched off last, once all its parts are on, so reaching for a bus does not yet put it into
    // play.
    bus.SetActive(false);
    return bus;
}

void GamePlayScene::AddRearCamera(engine::Scene& scene, engine::GameObject& bus, const engine::BusSpec& model) {
    auto& mirror = scene.CreateObject("ReverseCam", &bus);
    mirror.tag = engine::Camera::kRearViewTag;
    // Placed in the bus's own space, at the middle of its back end: a bus 12 m long and 3 m high
    // has it at height 2.4 and 6 m behind the middle.
    mirror.transform().SetLocalPosition({0, model.height * kMirrorHeightShare, -model.length / 2});
    // Half a turn about the vertical makes the camera look out backwards, and as a child of the
    // bus it keeps doing so in turns.
    mirror.transform().SetLocalEulerAngles({0, kLookBehindDegrees, 0});
    auto& camera = mirror.AddComponent<engine::Camera>();
    camera.depth = kMirrorDepth;
    // Off as built, so it draws nothing over the main picture until it is enabled.
    camera.SetEnabled(false);
}

}  // namespace parking
