#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "app/GameSession.h"
#include "driving/DrivingLevelFile.h"
#include "driving/Gameplay.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Vehicle.h"
#include "frontend/AdOverlay.h"
#include "frontend/RenderDevice.h"
#include "menu/MenuManager.h"
#include "parking/ParkingLevelTable.h"
#include "shell/BuildList.h"
#include "tests/support/BusOnFloor.h"

// A steady frame allocates nothing: once a scene has settled, its frames only
// reuse what earlier frames made. Run as a program of its own because it
// replaces the global allocator to count.
namespace {

constexpr double kFrame = 1.0 / 60.0;
// Long enough for every kind of event a scene has (a gear change, a first
// trigger of each pad) to have happened once.
constexpr int kSettleFrames = 600;
constexpr int kCountedFrames = 600;
// Frames drawn before counting: the still geometry merges once it has been
// drawn unchanged for a while.
constexpr int kDrawnSettleFrames = 90;
constexpr int kDrawnFrames = 120;

counting_allocator::Counts AllocationsOver(int frames, const std::function<void()>& step) {
    counting_allocator::Start();
    for (int i = 0; i < frames; ++i) step();
    return counting_allocator::Stop();
}

// Spins its object and keeps a tally of the triggers it passes.
struct Spinner : engine::Component {
    int passes = 0;
    void FixedUpdate() override { transform().Rotate({0, 1, 0}); }
    void Update() override {
        engine::Vector3 at = transform().localPosition();
        at.y = 0.5f;
        transform().SetLocalPosition(at);
    }
    void LateUpdate() override { ++passes; }
};

// What the window's mixer is to the frame: calls that keep no record. (The
// headless recording keeps every call, so it grows by design.)
struct SilentAudio : engine::AudioBackend {
    void Play(const engine::AudioSource&, const engine::AudioClip&, bool, float) override {}
    void Stop(const engine::AudioSource&) override {}
    void Pause(const engine::AudioSource&) override {}
    void Resume(const engine::AudioSource&) override {}
    void SetVolume(const engine::AudioSource&, float) override {}
    void ListenerChanged(float, bool) override {}
};

struct TriggerTally : engine::Component {
    int events = 0;
    void OnTriggerEnter(engine::Collider&) override { ++events; }
    void OnTriggerStay(engine::Collider&) override { ++events; }
    void OnTriggerExit(engine::Collider&) override { ++events; }
};

// The engine on its own: a bus circling a lot through trigger pads, boxes
// pushed about, static kerbs and components in every per-frame pass.
TEST(SteadyFrameAllocations, BusCirclingThroughTriggersAmongBodiesAndKerbs) {
    engine::Engine engine;
    engine::AudioListener::Get().SetBackend(std::make_unique<SilentAudio>());
    auto& scene = engine::SceneManager::Get().GetActiveScene();
    auto& bus = testing_support::BuildBusOnFloor(scene, 400);
    auto& vehicle = *bus.GetComponent<engine::Vehicle>();
    vehicle.canControl = false;
    vehicle.throttleInput = 0.4f;
    vehicle.steerInput = 0.6f;
    bus.AddComponent<TriggerTally>();
    constexpr int kPads = 12;
    constexpr float kRing = 14;
    for (int i = 0; i < kPads; ++i) {
        const int column = i % 4;
        const int row = i / 4;
        const float x = static_cast<float>(column) * 6 - 9;
        const float z = static_cast<float>(row) * 6 - 6;
        auto& pad = scene.CreateObject("pad " + std::to_string(i));
        pad.transform().SetPosition({x, 0.5f, z});
        auto& box = pad.AddComponent<engine::BoxCollider>();
        box.SetSize({4, 1, 4});
        box.SetTrigger(true);
        auto& kerb = scene.CreateObject("kerb " + std::to_string(i));
        kerb.transform().SetPosition({x * 3, 0.1f, kRing * 2 + z});
        kerb.AddComponent<engine::BoxCollider>().SetSize({3, 0.2f, 0.3f});
        auto& crate = scene.CreateObject("crate " + std::to_string(i));
        crate.transform().SetPosition({x * 2, 0.5f, z * 2});
        crate.AddComponent<engine::BoxCollider>();
        crate.AddComponent<engine::Rigidbody>().SetMass(50);
        crate.AddComponent<Spinner>();
    }
    for (int i = 0; i < kSettleFrames; ++i) engine::FrameLoop::Get().Step(kFrame);
    const int eventsBefore = bus.GetComponent<TriggerTally>()->events;

    // Bullet itself allocates as pairs of objects meet and part (its pair
    // caches and solver arrays), so only the engine's own work is held to none.
    const auto counts = AllocationsOver(kCountedFrames, [] { engine::FrameLoop::Get().Step(kFrame); });
    EXPECT_EQ(counts.program, 0u);
    EXPECT_GT(bus.GetComponent<TriggerTally>()->events, eventsBefore) << "the bus kept meeting the pads";
}

// The levels with the fewest and the most hurdles.
std::vector<int> SimplestAndHeaviestLevels() {
    std::string error;
    const auto levels = parking::ParkingLevelTable::Load(parking::ParkingLevelTable::DefaultFile(), error);
    if (levels.empty()) return {};
    const auto byHurdles = [](const auto& a, const auto& b) { return a.hurdles.size() < b.hurdles.size(); };
    const auto [fewest, most] = std::minmax_element(levels.begin(), levels.end(), byHurdles);
    return {static_cast<int>(fewest - levels.begin()), static_cast<int>(most - levels.begin())};
}

// The game's parking scene on its simplest and its heaviest level, the bus
// standing at the start.
TEST(SteadyFrameAllocations, ParkingLevels) {
    const std::vector<int> played = SimplestAndHeaviestLevels();
    ASSERT_FALSE(played.empty()) << "no level table";
    for (const int level : played) {
        SCOPED_TRACE("level index " + std::to_string(level));
        app::GameSession game(app::GameOptions{});
        engine::AudioListener::Get().SetBackend(std::make_unique<SilentAudio>());
        menu::MenuManager::LevelNum = level;
        engine::SceneManager::Get().LoadScene(shell::kParkingScene);
        for (int i = 0; i < kSettleFrames; ++i) game.StepFrame();
        ASSERT_EQ(engine::SceneManager::Get().GetActiveScene().name(), shell::kParkingScene);
        const auto counts = AllocationsOver(kCountedFrames, [&game] { game.StepFrame(); });
        EXPECT_EQ(counts.program, 0u);
        EXPECT_EQ(counts.bullet, 0u);
    }
}

// The driving level with the most route points.
int LongestDrivingLevel() {
    std::string error;
    const auto levels = driving::DrivingLevelFile::Load(driving::DrivingLevelFile::DefaultFile(), error);
    const auto byPoints = [](const auto& a, const auto& b) { return a.points.size() < b.points.size(); };
    return levels.empty() ? 0
                          : static_cast<int>(std::max_element(levels.begin(), levels.end(), byPoints) - levels.begin());
}

void Load(const char* scene) {
    engine::SceneManager::Get().LoadScene(scene);
    engine::SceneManager::Get().ApplyPendingChanges();
}

// Every scene as the window shows it, each frame stepped and drawn in GL
// offscreen: what is drawn (meshes gathered, merged, culled and sorted, the
// shadow map, the UI's text) reuses what earlier frames made as well.
TEST(SteadyFrameAllocations, DrawnFramesOfEveryScene) {
    const std::vector<int> parking = SimplestAndHeaviestLevels();
    ASSERT_FALSE(parking.empty()) << "no level table";
    struct Scene {
        std::string name;
        std::function<void()> reach;
        bool world = true;
    };
    const std::vector<Scene> scenes = {
        {"menu", [] {}, false},
        {"garage", [] { menu::MenuManager::instance->OpenGarage(); }},
        {"simplest parking level",
         [level = parking[0]] {
             menu::MenuManager::LevelNum = level;
             Load(shell::kParkingScene);
         }},
        {"heaviest parking level",
         [level = parking[1]] {
             menu::MenuManager::LevelNum = level;
             Load(shell::kParkingScene);
         }},
        {"longest driving level",
         [] {
             menu::MenuManager::DrivingMode = true;
             menu::MenuManager::LevelNum2 = LongestDrivingLevel();
             Load(shell::kDrivingScene);
         }},
        {"free drive",
         [] {
             menu::MenuManager::DrivingMode = false;
             Load(shell::kDrivingScene);
         }},
        {"puzzle", [] { Load(shell::kPuzzleScene); }},
    };
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        app::GameSession game(app::GameOptions{});
        engine::AudioListener::Get().SetBackend(std::make_unique<SilentAudio>());
        frontend::RenderDevice& device = frontend::RenderDevice::Current();
        const frontend::AdOverlay ads(false);
        // Only the drawing is counted: what the game's own step makes is the headless tests' to hold.
        counting_allocator::Counts drawn;
        const auto frame = [&] {
            game.StepFrame();
            counting_allocator::Start();
            device.DrawFrame(ads, 1);
            device.Finish();
            const auto counts = counting_allocator::Stop();
            drawn.program += counts.program;
        };
        for (int i = 0; i < kSettleFrames && !menu::MenuManager::instance; ++i) game.StepFrame();
        ASSERT_TRUE(menu::MenuManager::instance) << "the menu did not open";
        scene.reach();
        // A driving level's fly-over ends at its skip button, and the traffic follows.
        for (int i = 0; i < kSettleFrames; ++i) {
            if (i == kSettleFrames / 2 && driving::Gameplay::instance) driving::Gameplay::instance->skipAnimation();
            game.StepFrame();
        }
        for (int i = 0; i < kDrawnSettleFrames; ++i) frame();
        drawn = {};
        for (int i = 0; i < kDrawnFrames; ++i) frame();
        EXPECT_EQ(drawn.program, 0u);
        EXPECT_EQ(device.worldStats().draws > 0, scene.world) << "the frames drew the scene's world";
    }
}

}  // namespace
