// The GL renderer's cost of one offscreen frame at the canvas size, as a
// screenshot draws it (no display; Mesa's llvmpipe on a machine without a
// GPU): the menu, the garage's showroom, and the parking levels with the
// fewest and the most props. The window's frame rate under Xvfb is measured
// by scripts/bench around the game itself.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/core/SceneManager.h"
#include "frontend/AdOverlay.h"
#include "frontend/RenderDevice.h"
#include "frontend/StaticBatches.h"
#include "menu/MenuManager.h"

namespace {

constexpr int kMenuFrames = 600;
constexpr int kSettleFrames = 30;
// Indices in assets/parking/levels.json.
constexpr int kSimplestLevel = 45;
constexpr int kHeaviestLevel = 42;

bool WaitForMenu(app::GameSession& game, benchmark::State& state) {
    for (int i = 0; i < kMenuFrames && !menu::MenuManager::instance; ++i) game.StepFrame();
    if (!menu::MenuManager::instance) state.SkipWithError("the menu did not open");
    return static_cast<bool>(menu::MenuManager::instance);
}

void Settle(app::GameSession& game) {
    for (int i = 0; i < kSettleFrames; ++i) game.StepFrame();
}

void Measure(benchmark::State& state) {
    frontend::RenderDevice& device = frontend::RenderDevice::Current();
    const frontend::AdOverlay ads(false);
    // A window draws every frame, so the still geometry is merged by the time a player looks.
    for (int i = 0; i <= frontend::StaticBatches::kSettleFrames; ++i) {
        device.DrawFrame(ads);
        device.Finish();
    }
    for (auto _ : state) {
        device.DrawFrame(ads);
        device.Finish();
    }
}

void GlFrameMenu(benchmark::State& state) {
    app::GameSession game(app::GameOptions{});
    if (!WaitForMenu(game, state)) return;
    Settle(game);
    Measure(state);
}
BENCHMARK(GlFrameMenu)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void GlFrameGarage(benchmark::State& state) {
    app::GameSession game(app::GameOptions{});
    if (!WaitForMenu(game, state)) return;
    menu::MenuManager::instance->OpenGarage();
    Settle(game);
    Measure(state);
}
BENCHMARK(GlFrameGarage)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void GlFrameParking(benchmark::State& state) {
    app::GameSession game(app::GameOptions{});
    if (!WaitForMenu(game, state)) return;
    menu::MenuManager::LevelNum = static_cast<int>(state.range(0));
    engine::SceneManager::Get().LoadScene("GamePlay");
    engine::SceneManager::Get().ApplyPendingChanges();
    Settle(game);
    Measure(state);
}
BENCHMARK(GlFrameParking)->Arg(kSimplestLevel)->Arg(kHeaviestLevel)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
