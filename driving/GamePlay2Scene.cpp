/*
 * Puts the driving scene together in two stages: the city, interface, sounds and cameras are built
 * at once, while levels and buses are registered as lazy entries that build themselves when first
 * reached for. Those entries hold shared pointers to the city, level and bus tables, which keeps
 * the data alive after the build has returned. Gameplay is where the parts meet: build steps store
 * their objects in its fields and later steps read them back, so the order of the steps matters.
 * Without a level to play, the same path sets up free drive from the city's own start.
 */
#include "driving/GamePlay2Scene.h"

#include "driving/BusBehaviours.h"
#include "driving/CityBuilder.h"
#include "driving/CityFile.h"
#include "driving/CityTraffic.h"
#include "driving/DrivingFailRule.h"
#include "driving/DrivingLevelBuilder.h"
#include "driving/DrivingLevelFile.h"
#include "driving/Gameplay.h"
#include "driving/LaneMath.h"
#include "driving/Respawn.h"
#include "driving/RouteFlyover.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/WorkerThreads.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/FollowCamera.h"
#include "menu/CarCustom.h"
#include "menu/MenuManager.h"
#include "menu/PausePanel.h"
#include "shell/UiBuilder.h"
#include "utilities/CameraValue.h"
#include "utilities/Helper.h"
#include "utilities/LowEndChecker.h"
#include "utilities/ParticlePlayer.h"
#include "utilities/RManager.h"
#include "utilities/animstop.h"
#include "utilities/arrowPointer.h"

namespace driving {
namespace {

constexpr float kMusicSeconds = 120;
constexpr float kAmbientSeconds = 30;
constexpr float kClickSeconds = 0.15f;
constexpr float kEngineStartSeconds = 1.2f;
constexpr float kConfettiSeconds = 3;
constexpr float kArrowLift = 1.5f;
constexpr float kArrowLength = 2.2f;
constexpr float kArrowRadius = 0.6f;
constexpr engine::Color kArrowColor{1, 0.75f, 0.1f, 1};
constexpr engine::Color kArrowGlow{0.5f, 0.35f, 0.05f, 1};
// The chase view between the city's buildings: a little nearer and higher than over the open lots.
constexpr float kChaseDistance = 13;
constexpr float kChaseHeight = 6;
constexpr int kHintLevel = 0;

engine::AudioSource& Source(engine::Scene& scene, const char* name) {
    return scene.CreateObject(name).AddComponent<engine::AudioSource>();
}

// The level the session plays, as the controller will pick it.
const DrivingLevel* Played(const std::vector<DrivingLevel>& levels) {
    // Null stands for free drive, both outside driving mode and when there is no level to pick.
    // The index has to come from the controller's own rule: only this level is filled, so a
    // different choice there would start a level built without its contents.
    if (!menu::MenuManager::DrivingMode) return nullptr;
    const int index = Gameplay::NearestIndex(menu::MenuManager::LevelNum2, static_cast<int>(levels.size()));
    return index < 0 ? nullptr : &levels[static_cast<std::size_t>(index)];
}

// Over the bus, turning to the next route point.
void AddRouteArrow(engine::Scene& scene, engine::GameObject& bus, const engine::BusSpec& model) {
    // As a child of the bus the arrow travels with it, and its height is counted from the bus's
    // own origin.
    auto& arrow = scene.CreateObject("RouteArrow", &bus);
    arrow.transform().SetLocalPosition({0, model.height + kArrowLift, 0});
    arrow.AddComponent<utilities::arrowPointer>();
    engine::MeshBuilder b;
    const auto along = engine::Quaternion::Euler(90, 0, 0);
    // The cone is laid over to point forward. Starting half its length back, at -1.1 of 2.2,
    // centres it on the object, so it turns on the spot.
    b.Cone({0, 0, -kArrowLength / 2}, kArrowRadius, 0, kArrowLength, kArrowColor, 8, along);
    auto& renderer = arrow.AddComponent<engine::MeshRenderer>();
    renderer.shape = b.Build();
    renderer.material.emission = kArrowGlow;
}

}  // namespace

void GamePlay2Scene::Build(engine::Scene& scene) {
    std::string error;
    const auto city = CityFile::Kept(error);
    // The city is the one table the scene cannot do without. Missing levels or buses are only
    // logged, and the scene is built with empty lists.
    if (!*city) {
        engine::Log::Get().Write("[GamePlay2Scene] no city: " + error);
        return;
    }
    const auto levels = DrivingLevelFile::Kept(error, static_cast<int>((*city)->stops.size()));
    if (levels->empty()) engine::Log::Get().Write("[GamePlay2Scene] no driving levels: " + error);
    const auto buses = engine::BusTable::Kept(error);
    if (buses->empty()) engine::Log::Get().Write("[GamePlay2Scene] no buses: " + error);
    // The aliasing constructor makes a pointer to the map inside the kept holder that shares the
    // holder's ownership. Nothing is copied, and the map lives as long as any lazy entry refers to
    // it.
    BuildWith(scene, City(city, &**city), levels, buses);
}

std::shared_future<void> GamePlay2Scene::Prepare() {
    // Without worker threads the work is deferred: it runs on the thread that first waits on the
    // future, and not at all if none does.
    return std::async(engine::kWorkerThreads ? std::launch::async : std::launch::deferred,
                      [] {
                          std::string error;
                          const auto city = CityFile::Kept(error);
                          // Errors are dropped here without a log, since Build asks for the same
                          // tables again and reports what is missing.
                          if (!*city) return;
                          CityBuilder::Prepare(City(city, &**city));
                          // The stop count must be the one Build passes, because the first call
                          // decides what the kept levels are checked against.
                          DrivingLevelFile::Kept(error, static_cast<int>((*city)->stops.size()));
                          engine::BusTable::Kept(error);
                      })
        .share();
}

void GamePlay2Scene::BuildWith(engine::Scene& scene, const CityMap& city, const std::vector<DrivingLevel>& levels,
                               const std::vector<engine::BusSpec>& buses) {
    // The arguments are copied into shared storage because the lazy entries may read them long
    // after the caller's own objects are gone.
    BuildWith(scene, std::make_shared<const CityMap>(city), std::make_shared<const std::vector<DrivingLevel>>(levels),
              std::make_shared<const std::vector<engine::BusSpec>>(buses));
}

void GamePlay2Scene::BuildWith(engine::Scene& scene, const City& city, const Levels& levels, const Buses& buses) {
    // Comes first because nearly every step below stores something in it.
    auto& gameplay = scene.CreateObject("Gameplay").AddComponent<Gameplay>();
    scene.CreateObject("RManager").AddComponent<utilities::RManager>();
    shell::UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Hud_Canvas");
    gameplay.Hud_Canvas = canvas.GetComponent<engine::Canvas>();
    BuildHud(ui, canvas, gameplay);
    BuildIntroPanels(ui, canvas, gameplay);
    BuildPausePanel(ui, canvas, gameplay);
    BuildFailPanel(ui, canvas, gameplay);
    BuildCompletePanel(ui, canvas, gameplay);
    BuildLoadingPanel(ui, canvas, gameplay);
    // Needs the pause panel to be in place, since it hands the music source to it.
    BuildSounds(scene, gameplay);
    const DrivingLevel* played = Played(*levels);
    BuildCameras(scene, gameplay, played);
    auto& traffic = scene.CreateObject("traffic_spwaner");
    traffic.SetActive(false);
    gameplay.traffic_spwaner = &traffic;
    // Reads the intro camera, the follow camera and the traffic object from the controller, so it
    // must follow the lines that set them.
    BuildIntroEnd(scene, gameplay);
    CityBuilder::Build(scene, city);
    CityTraffic::Build(scene, city, gameplay);
    BuildLevels(city, levels, gameplay, played ? played->index : -1);
    const engine::Vector3 start = played ? played->start : city->freeDriveStart;
    // The start has to be set before BuildBuses, which copies it into every bus entry.
    gameplay.TempPos = start;
    gameplay.TempRot = {0, played ? played->startYaw : city->freeDriveYaw, 0};
    // The level's own index is used as a place in the list, so the two must agree, as the level
    // file's loader demands. In free drive the reference stays empty.
    const engine::LazyRef<engine::GameObject> level = played ? gameplay.levels[static_cast<std::size_t>(played->index)]
                                                             : engine::LazyRef<engine::GameObject>{};
    // Asking for the points reaches for the level, so the first level is built right here during
    // the load.
    if (played && played->index == kHintLevel) BuildFirstStopHint(ui, canvas, DrivingLevelBuilder::Points(*level));
    BuildBuses(city, buses, level, gameplay);
}

void GamePlay2Scene::BuildSounds(engine::Scene& scene, Gameplay& gameplay) {
    auto& music = Source(scene, "musicSource");
    music.clip = engine::AudioClip::Named("driving_music", kMusicSeconds);
    music.loop = true;
    music.playOnAwake = true;
    gameplay.musicSource = &music;
    auto& ambient = Source(scene, "AmbientSound");
    ambient.clip = engine::AudioClip::Named("city_ambience", kAmbientSeconds);
    ambient.loop = true;
    ambient.playOnAwake = true;
    gameplay.AmbientSound = &ambient.gameObject();
    gameplay.BtnClickSource = &Source(scene, "BtnClickSource");
    gameplay.BtnClickSound = engine::AudioClip::Named("button_click", kClickSeconds);
    gameplay.EngineStartSnd = engine::AudioClip::Named("engine_start", kEngineStartSeconds);
    // The panel is optional here: without it, or without its PausePanel component, the music
    // simply plays on its own.
    if (auto* pause = gameplay.pausePanel ? gameplay.pausePanel->GetComponent<menu::PausePanel>() : nullptr)
        pause->musicSource = &music;
    auto& stars = scene.CreateObject("StarEffect");
    auto& sparkle = stars.AddComponent<engine::ParticleSystem>();
    sparkle.kind = engine::ParticleKind::Stars;
    sparkle.loop = true;
    stars.AddComponent<utilities::ParticlePlayer>()._particle = &sparkle;
    // Both effects are created switched off, so neither is seen until its object is activated.
    stars.SetActive(false);
    gameplay.StarEffect = &stars;
    auto& confetti = scene.CreateObject("Confetti");
    auto& burst = confetti.AddComponent<engine::ParticleSystem>();
    burst.kind = engine::ParticleKind::Confetti;
    burst.duration = kConfettiSeconds;
    confetti.SetActive(false);
    gameplay.Confetti = &confetti;
}

// The intro flies over the first leg of the played level; free drive has none.
void GamePlay2Scene::BuildCameras(engine::Scene& scene, Gameplay& gameplay, const DrivingLevel* played) {
    auto& intro = scene.CreateObject("IntroCamera");
    intro.tag = engine::Camera::kMainCameraTag;
    intro.AddComponent<engine::Camera>();
    auto& flyover = intro.AddComponent<RouteFlyover>();
    // Looks the controller up when the intro is skipped instead of capturing it, so a call that
    // comes after the controller is gone does nothing.
    intro.AddComponent<utilities::animstop>().skipAnimation = [] {
        if (auto* live = Gameplay::instance.get()) live->skipAnimation();
    };
    if (played)
        for (const RouteStep& step : played->route) {
            // The step is added before the test, so the flight ends on the first step that belongs
            // to a point. Steps with points -1, -1, 0, 0 give three waypoints.
            flyover.waypoints.push_back(step.position);
            if (step.point >= 0) break;
        }
    gameplay.introCamera = &intro;
    auto& follow = scene.CreateObject("follow_Camera");
    // Both cameras carry the main tag. This one starts inactive, which leaves the intro camera as
    // the only active one of the two at first.
    follow.tag = engine::Camera::kMainCameraTag;
    follow.AddComponent<engine::Camera>();
    follow.AddComponent<engine::FollowCamera>();
    auto& chase = follow.AddComponent<utilities::CameraValue>();
    chase.TpsDsist = kChaseDistance;
    chase.TpsHeight = kChaseHeight;
    follow.SetActive(false);
    gameplay.follow_Camera = &follow;
}

// The intro's closing object hands over to play and starts the traffic; after
// the controller, the low-end cut takes back what a small device cannot run.
void GamePlay2Scene::BuildIntroEnd(engine::Scene& scene, Gameplay& gameplay) {
    auto& end = scene.CreateObject("IntroEnd");
    end.SetActive(false);
    auto& helper = end.AddComponent<utilities::Helper>();
    helper.character = gameplay.introCamera;
    helper.traffic_spawner = gameplay.traffic_spwaner;
    helper.endOfCinematics = [] {
        if (auto* live = Gameplay::instance.get()) live->end_of_cinematics();
    };
    gameplay.introEnd = &end;
    auto& checker = scene.CreateObject("LowEndChecker").AddComponent<utilities::LowEndChecker>();
    checker._Traffice_spawner = gameplay.traffic_spwaner;
    checker._camera = gameplay.follow_Camera->GetComponent<engine::Camera>();
}

// Each level is built when the controller first reaches for it; only the
// played one is filled.
void GamePlay2Scene::BuildLevels(const City& city, const Levels& levels, Gameplay& gameplay, int played) {
    for (std::size_t i = 0; i < levels->size(); ++i) {
        gameplay.levels.push_back(
            engine::LazyRef<engine::GameObject>::InSceneOf(gameplay, [city, levels, i, played](engine::Scene& scene) {
                const DrivingLevel& level = (*levels)[i];
                // In free drive `played` is -1, which matches no level, so none is filled. An
                // unfilled level also gets a null walkable area, which spares asking the city for
                // one.
                const bool filled = level.index == played;
                return &DrivingLevelBuilder::Build(scene, level, *city, filled ? CityBuilder::Walkable(*city) : nullptr,
                                                   filled);
            }));
        // Runs parallel to gameplay.levels: entry i in both belongs to the same level, so they
        // must grow together.
        gameplay.Levels_score.push_back((*levels)[i].reward);
    }
}

// Every bus, built when first reached for, may respawn on the played level's
// route points.
void GamePlay2Scene::BuildBuses(const City& city, const Buses& buses, const engine::LazyRef<engine::GameObject>& level,
                                Gameplay& gameplay) {
    // Taken by value now, so a bus built later still appears at the level's start even if the
    // controller's fields have changed by then.
    const engine::Vector3 position = gameplay.TempPos;
    const engine::Vector3 angles = gameplay.TempRot;
    for (std::size_t i = 0; i < buses->size(); ++i)
        gameplay.players.push_back(engine::LazyRef<engine::GameObject>::InSceneOf(
            gameplay, [city, buses, i, level, position, angles](engine::Scene& scene) {
                // Reaching for the level here builds it if that has not happened yet, so its start
                // and points exist before the bus collects them.
                auto& bus = BuildBus(scene, *city, (*buses)[i], static_cast<int>(i), level ? level.get() : nullptr);
                bus.transform().SetPosition(position);
                bus.transform().SetEulerAngles(angles);
                return &bus;
            }));
}

engine::GameObject& GamePlay2Scene::BuildBus(engine::Scene& scene, const CityMap& city, const engine::BusSpec& model,
                                             int index, const engine::GameObject* level) {
    auto& bus = engine::BusFactory::Build(scene, model);
    // `index` is the bus's place in the garage table, which picks the look this bus is to wear.
    menu::CarCustom::Get().Wear(bus, index);
    auto& rule = bus.AddComponent<DrivingFailRule>();
    rule.boundsMin = city.boundsMin;
    rule.boundsMax = city.boundsMax;
    BusBehaviours::Add(scene, bus);
    auto& respawn = bus.AddComponent<Respawn>();
    // In free drive there is no level, so the list is empty: the bus then gets no checkpoints, no
    // start object and no arrow.
    const auto points = level ? DrivingLevelBuilder::Points(*level) : std::vector<engine::GameObject*>{};
    for (auto* point : points) respawn.checkpoints.emplace_back(point);
    if (level) respawn.start = level->Find(DrivingLevelBuilder::kStartName);
    if (!points.empty()) AddRouteArrow(scene, bus, model);
    // Switched off only after all its parts are on; the caller then places it while it is still
    // inactive.
    bus.SetActive(false);
    return bus;
}

}  // namespace driving
