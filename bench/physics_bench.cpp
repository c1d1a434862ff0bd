/*
 * Times the physics step and ray casts in scenes built from boxes. Each benchmark constructs an
 * Engine before the builders put their objects into the active scene, then runs its timed loop.
 * Two of them time whole frames of 1/60 s; the third steps once and then times ray casts alone. A
 * static box is a collider without a body, and a dynamic box is the same object with a Rigidbody
 * added.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kBusMass = 8000;
constexpr engine::Vector3 kBusSize{2.5f, 3, 12};
constexpr int kKerbs = 40;
constexpr int kCars = 30;
constexpr int kObstacles = 100;
constexpr float kCarMass = 1200;
constexpr float kCarSpeed = 8;
constexpr float kBlockSize = 100;

// Keeps a car driving up its lane, wrapping round at the end of the block.
struct LaneDriver : engine::Component {
    // Past z = 50 the car moves to z = -50, keeping its lane and height. Only the z speed is
    // overwritten, so sideways and vertical motion from the simulation is kept.
    void FixedUpdate() override {
        auto* body = gameObject().GetComponent<engine::Rigidbody>();
        const engine::Vector3 at = transform().position();
        if (at.z > kBlockSize / 2) body->MovePosition({at.x, at.y, -kBlockSize / 2});
        engine::Vector3 velocity = body->velocity();
        velocity.z = kCarSpeed;
        body->SetVelocity(velocity);
    }
};

engine::GameObject& StaticBox(engine::Vector3 position, engine::Vector3 size) {
    auto& object = engine::SceneManager::Get().GetActiveScene().CreateObject("static");
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
}

engine::Rigidbody& DynamicBox(engine::Vector3 position, engine::Vector3 size, float mass) {
    auto& object = StaticBox(position, size);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    return body;
}

// The centre sits half the thickness down, which puts the top at y = 0. At 200 a side, the slab
// reaches well past z = 50 and -50, where the cars wrap.
void Ground() { StaticBox({0, -0.5f, 0}, {kBlockSize * 2, 1, kBlockSize * 2}); }

// A grid position in the block for the i-th of `count` items.
engine::Vector3 GridSpot(int i, int perRow, float spacing, float y) {
    // Both divisions are of integers. With 10 per row and a spacing of 9, item 0 lands at x = z =
    // -45 and item 99 at x = z = 36.
    return {(i % perRow - perRow / 2) * spacing, y, (i / perRow - perRow / 2) * spacing};
}

void BuildCityBlock() {
    Ground();
    constexpr int kPerRow = 10;
    constexpr float kObstacleSpacing = 9;
    for (int i = 0; i < kObstacles; ++i) StaticBox(GridSpot(i, kPerRow, kObstacleSpacing, 1), {2, 2, 2});
    constexpr int kCarsPerRow = 6;
    constexpr float kCarSpacing = 9;
    for (int i = 0; i < kCars; ++i) {
        engine::Vector3 spot = GridSpot(i, kCarsPerRow, kCarSpacing, 0.8f);
        // Half a spacing puts the lanes at x = -22.5 to 22.5, between the obstacle columns, which
        // stand at multiples of 9.
        spot.x += kCarSpacing / 2;
        DynamicBox(spot, {1.8f, 1.5f, 4.2f}, kCarMass).gameObject().AddComponent<LaneDriver>();
    }
}

void BusOnParkingLot(benchmark::State& state) {
    engine::Engine engine;
    Ground();
    constexpr int kPerSide = kKerbs / 2;
    constexpr float kKerbSpacing = 4;
    for (int i = 0; i < kKerbs; ++i) {
        const float side = i < kPerSide ? -1.0f : 1.0f;
        StaticBox({side * 5, 0.1f, (i % kPerSide - kPerSide / 2) * kKerbSpacing}, {0.3f, 0.2f, 3});
    }
    DynamicBox({0, kBusSize.y / 2, 0}, kBusSize, kBusMass).SetVelocity({0, 0, 2});
    for (auto _ : state) engine::FrameLoop::Get().Step(kFrame);
}
BENCHMARK(BusOnParkingLot);

void CityBlockWith30Cars(benchmark::State& state) {
    engine::Engine engine;
    BuildCityBlock();
    for (auto _ : state) engine::FrameLoop::Get().Step(kFrame);
}
BENCHMARK(CityBlockWith30Cars);

void RaycastInCityBlock(benchmark::State& state) {
    engine::Engine engine;
    BuildCityBlock();
    engine::FrameLoop::Get().Step(kFrame);
    engine::RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        // x runs from -50 to 49 in whole steps and then repeats, so some rays meet a column of
        // boxes and others pass between them.
        const float x = static_cast<float>(i++ % kObstacles) - kObstacles / 2.0f;
        benchmark::DoNotOptimize(engine::Physics::Raycast({x, 1, -kBlockSize}, {0, 0, 1}, hit, kBlockSize * 2));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaycastInCityBlock);

}  // namespace
