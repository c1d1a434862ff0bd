/*
 * Times the driving scene three ways: a level's frame with its passengers walking, a free drive
 * frame with traffic, and the load of a level. Each benchmark makes its own Engine and registers
 * the scene builders before it loads anything. Level or free drive is chosen through MenuManager's
 * static fields, set ahead of the load. Both frame figures step a few frames untimed first, so the
 * work of starting up stays out of them.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "app/SceneBuilders.h"
#include "driving/DrivingLevelBuilder.h"
#include "driving/Droping_Script.h"
#include "driving/Gameplay.h"
#include "driving/Sitting_Script.h"
#include "driving/TrafficSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A level with a boarding stop first and a drop stop later.
constexpr int kBenchLevel = 3;
constexpr int kSettleFrames = 3;
constexpr float kBenchThrottle = 0.6f;
// The bus goes back to the start this often, so it keeps driving the road.
constexpr int kDriveFrames = 600;

// LoadScene only requests the change; ApplyPendingChanges carries it out here, without stepping a
// frame.
void LoadDrivingLevel() {
    menu::MenuManager::DrivingMode = true;
    menu::MenuManager::LevelNum2 = kBenchLevel;
    auto& scenes = engine::SceneManager::Get();
    scenes.LoadScene(shell::kDrivingScene);
    scenes.ApplyPendingChanges();
}

// Everyone at the level's stops, on the pavement and walking: the waiting
// passengers to the bus door, those getting off to the spots beyond.
std::vector<engine::NavMeshAgent*> SetEveryoneWalking(driving::Gameplay& gameplay) {
    // Borrowed pointers: the scene's objects must outlive their use.
    std::vector<engine::NavMeshAgent*> walkers;
    auto& root = *gameplay.levels[kBenchLevel];
    for (auto* point : driving::DrivingLevelBuilder::Points(root)) {
        auto* trigger = point->Find(driving::DrivingLevelBuilder::kTriggerName);
        if (!trigger) continue;
        // Every stop is switched on together, whichever one the level has reached, so all the
        // crowds walk at once.
        point->SetActive(true);
        if (auto* sitting = trigger->GetComponent<driving::Sitting_Script>())
            for (const auto& p : sitting->Passengers) {
                // No destination is set here: lifting the stop lets them walk to the one they
                // already have.
                p->SetStopped(false);
                walkers.push_back(p.get());
            }
        if (auto* drop = trigger->GetComponent<driving::Droping_Script>())
            for (std::size_t i = 0; i < drop->Passengers.size(); ++i) {
                auto& p = *drop->Passengers[i];
                p.gameObject().SetActive(true);
                // Passengers share the spots in turn: with 3 spots, passengers 0 to 4 get spots 0,
                // 1, 2, 0, 1. A drop with passengers needs at least one spot, as the modulo is by
                // their number.
                p.SetDestination(drop->Destination[i % drop->Destination.size()]->transform().position());
                walkers.push_back(&p);
            }
    }
    return walkers;
}

void DrivingLevelFrameWithPassengersWalking(benchmark::State& state) {
    engine::Engine engine;
    app::RegisterSceneBuilders(engine::SceneManager::Get());
    LoadDrivingLevel();
    auto& gameplay = *driving::Gameplay::instance;
    gameplay.skipAnimation();
    gameplay.StartGame();
    for (int i = 0; i < kSettleFrames; ++i) engine::FrameLoop::Get().Step(kFrame);
    auto walkers = SetEveryoneWalking(gameplay);
    std::vector<engine::Vector3> homes;
    // Taken before the next step, so these are the places the walkers set out from; homes[i]
    // belongs to walkers[i].
    for (auto* w : walkers) homes.push_back(w->transform().position());
    for (auto _ : state) {
        engine::FrameLoop::Get().Step(kFrame);
        // Whoever arrives walks back, so the crowd never stands still.
        for (std::size_t i = 0; i < walkers.size(); ++i)
            if (walkers[i]->arrived()) {
                // The slot holds the end the walker is to go to next. One that set out from A and
                // arrives at B is sent to A while B is stored, so its next arrival sends it back
                // to B.
                const engine::Vector3 there = walkers[i]->transform().position();
                walkers[i]->SetDestination(homes[i]);
                homes[i] = there;
            }
    }
    state.counters["walkers"] = static_cast<double>(walkers.size());
}
BENCHMARK(DrivingLevelFrameWithPassengersWalking);

// Free drive with its full traffic and the bus driving down the road.
void FreeDriveFrameWithTraffic(benchmark::State& state) {
    engine::Engine engine;
    app::RegisterSceneBuilders(engine::SceneManager::Get());
    menu::MenuManager::DrivingMode = false;
    auto& scenes = engine::SceneManager::Get();
    scenes.LoadScene(shell::kDrivingScene);
    scenes.ApplyPendingChanges();
    for (int i = 0; i < kSettleFrames; ++i) engine::FrameLoop::Get().Step(kFrame);
    auto& bus = *engine::Vehicle::ActivePlayer();
    // The loop below writes the throttle itself, so control is turned off first.
    bus.canControl = false;
    // Read after the settling frames, so each return puts the bus back in a settled pose.
    const engine::Vector3 start = bus.transform().position();
    const engine::Quaternion facing = bus.transform().rotation();
    const auto* traffic = driving::Gameplay::instance->traffic_spwaner->GetComponent<driving::TrafficSystem>();
    int frame = 0;
    for (auto _ : state) {
        // True on frames 0, 600, 1200 and so on, which is every ten seconds of game time.
        if (frame++ % kDriveFrames == 0) {
            bus.rigidbody().MovePosition(start);
            bus.rigidbody().MoveRotation(facing);
            // Without this the bus would start again at the speed it had when it was moved.
            bus.rigidbody().SetVelocity({});
        }
        bus.throttleInput = kBenchThrottle;
        engine::FrameLoop::Get().Step(kFrame);
    }
    state.counters["cars"] = static_cast<double>(traffic->cars().size());
}
BENCHMARK(FreeDriveFrameWithTraffic);

// The city, the level's route points and the navigation meshes of its stops.
void DrivingSceneLoad(benchmark::State& state) {
    engine::Engine engine;
    app::RegisterSceneBuilders(engine::SceneManager::Get());
    // No frame is stepped, so whatever the components do in their first frame is not part of this
    // figure.
    for (auto _ : state) LoadDrivingLevel();
}
BENCHMARK(DrivingSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
