// The software renderer's cost of one frame, as a screenshot draws it (no
// display). Window frame rates under Xvfb are not measured here: they depend
// on the X server. To see them, run the game in Xvfb with a frame limit and
// time it:  time xvfb-run -a build/release/busline --frames 600
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/core/SceneManager.h"
#include "frontend/AdOverlay.h"
#include "frontend/RenderDevice.h"

namespace {

constexpr int kMenuFrames = 600;

void RenderFrames(benchmark::State& state, const char* scene) {
    app::GameOptions options;
    app::GameSession game(options);
    if (scene) {
        engine::SceneManager::Get().LoadScene(scene);
        engine::SceneManager::Get().ApplyPendingChanges();
    }
    for (int i = 0; i < kMenuFrames && !scene && engine::SceneManager::Get().GetActiveScene().name() != "MainMenu"; ++i)
        game.StepFrame();
    game.StepFrame();
    frontend::RenderDevice& device = frontend::RenderDevice::Current();
    const frontend::AdOverlay ads(false);
    for (auto _ : state) {
        device.DrawFrame(ads);
        device.ReadPixels();
    }
}

void SoftwareFrameMenu(benchmark::State& state) { RenderFrames(state, nullptr); }
BENCHMARK(SoftwareFrameMenu)->Unit(benchmark::kMillisecond);

void SoftwareFrameGameplay(benchmark::State& state) { RenderFrames(state, "GamePlay2"); }
BENCHMARK(SoftwareFrameGameplay)->Unit(benchmark::kMillisecond);

}  // namespace
