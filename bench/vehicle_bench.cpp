/*
 * Times one 1/60 s frame of a bus circling on a flat slab 300 units square. The bus is the first
 * in the bus table, and its throttle and steering are set once before the loop, which then only
 * steps frames.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/Vehicle.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kLotSize = 300;
// The bus circles the lot so it never reaches the edge.
constexpr float kCircleSteer = 0.6f;
constexpr float kCruiseThrottle = 0.4f;

void BusDrivingOnAParkingLot(benchmark::State& state) {
    engine::Engine engine;
    auto& scene = engine::SceneManager::Get().GetActiveScene();
    auto& lot = scene.CreateObject("ParkingLot");
    lot.transform().SetPosition({0, -0.5f, 0});
    lot.AddComponent<engine::BoxCollider>().SetSize({kLotSize, 1, kLotSize});
    std::string error;
    const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    // An empty table has no front() to build from, so the run is skipped with the loader's error
    // text.
    if (buses.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& vehicle = *engine::BusFactory::Build(scene, buses.front()).GetComponent<engine::Vehicle>();
    vehicle.canControl = false;
    vehicle.throttleInput = kCruiseThrottle;
    vehicle.steerInput = kCircleSteer;
    for (auto _ : state) engine::FrameLoop::Get().Step(kFrame);
    // A rate counter is divided by the measured time: 600 frames in 5 seconds show as 120.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BusDrivingOnAParkingLot);

}  // namespace
