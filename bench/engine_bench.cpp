/*
 * Holds the benchmark program's main and the figures of the bare engine: an empty frame, a frame
 * full of updating objects and a frame that commits a store write. The reporter made in main
 * divides the other figures' wall times by the empty frame's.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "RatioReporter.h"
#include "SceneBenchmarks.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBusyObjects = 10000;
// Must match the name of the benchmark function below, which BENCHMARK registers it under;
// otherwise no ratios are printed.
constexpr char kEmptyFrame[] = "EmptyFrame";
// The baseline of every ratio: run several times and taken by its median.
constexpr int kBaselineRuns = 5;

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

void EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) engine::FrameLoop::Get().Step(kFrame);
}
BENCHMARK(EmptyFrame)->Repetitions(kBaselineRuns)->UseRealTime();

void FrameWith10000UpdatingObjects(benchmark::State& state) {
    engine::Engine engine;
    auto& scene = engine::SceneManager::Get().GetActiveScene();
    for (int i = 0; i < kBusyObjects; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
    for (auto _ : state) engine::FrameLoop::Get().Step(kFrame);
}
BENCHMARK(FrameWith10000UpdatingObjects);

void StoreWriteAndFrameCommit(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "busline-bench-store";
    std::filesystem::remove_all(folder);
    {
        // The inner scope destroys the engine before its folder is removed.
        engine::Engine engine(engine::EngineOptions{folder});
        int value = 0;
        for (auto _ : state) {
            // A new value each time, so every frame has a change to commit.
            engine::PrefsStore::Get().SetInt("cash", ++value);
            engine::FrameLoop::Get().Step(kFrame);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreWriteAndFrameCommit);

}  // namespace

int main(int argc, char** argv) {
    // These have to be registered before RunSpecifiedBenchmarks, which runs only what it finds
    // registered.
    RegisterSceneBenchmarks();
    RegisterGlFrameBenchmarks();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(kEmptyFrame);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
