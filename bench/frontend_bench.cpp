// The GL renderer's cost of one offscreen frame at the canvas size, as a
// screenshot draws it (no display; Mesa's llvmpipe on a machine without a
// GPU): the menu, the garage's showroom, the parking levels with the fewest
// and the most props, and free drive with its traffic moving; the heaviest
// ones also at the lowest resolution the window steps down to, each with the
// world's GL draws and triangles of its last frame. The window's
// frame rate under Xvfb is measured by scripts/bench around the game itself.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/core/SceneManager.h"
#include "frontend/AdOverlay.h"
#include "frontend/RenderDevice.h"
#include "frontend/RenderScale.h"
#include "frontend/StaticBatches.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"

namespace {

constexpr int kMenuFrames = 600;
constexpr int kSettleFrames = 30;
constexpr int kTrafficFrames = 180;
// Indices in assets/parking/levels.json.
constexpr int kSimplestLevel = 45;
constexpr int kHeaviestLevel = 42;
constexpr int kFullScale = 100;
const int kLowestScale = static_cast<int>(frontend::RenderScale::kSteps.back() * kFullScale);

bool WaitForMenu(app::GameSession& game, benchmark::State& state) {
    for (int i = 0; i < kMenuFrames && !menu::MenuManager::instance; ++i) game.StepFrame();
    if (!menu::MenuManager::instance) state.SkipWithError("the menu did not open");
    return static_cast<bool>(menu::MenuManager::instance);
}

void Settle(app::GameSession& game) {
    for (int i = 0; i < kSettleFrames; ++i) game.StepFrame();
}

// Frames drawn at `percent` of the canvas's resolution; with `game`, the
// game steps between them (untimed), so whatever moves is drawn moving.
void Measure(benchmark::State& state, int percent = kFullScale, app::GameSession* game = nullptr) {
    frontend::RenderDevice& device = frontend::RenderDevice::Current();
    const frontend::AdOverlay ads(false);
    const float scale = static_cast<float>(percent) / kFullScale;
    // A window draws every frame, so the still geometry is merged by the time a player looks.
    for (int i = 0; i <= frontend::StaticBatches::kSettleFrames; ++i) {
        device.DrawFrame(ads, scale);
        device.Finish();
    }
    for (auto _ : state) {
        if (game) {
            state.PauseTiming();
            game->StepFrame();
            state.ResumeTiming();
        }
        device.DrawFrame(ads, scale);
        device.Finish();
    }
    state.counters["draws"] = device.worldStats().draws;
    state.counters["triangles"] = device.worldStats().triangles;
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
    Measure(state, static_cast<int>(state.range(1)));
}
BENCHMARK(GlFrameParking)
    ->Args({kSimplestLevel, kFullScale})
    ->Args({kHeaviestLevel, kFullScale})
    ->Args({kHeaviestLevel, kLowestScale})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void GlFrameFreeDrive(benchmark::State& state) {
    app::GameSession game(app::GameOptions{});
    if (!WaitForMenu(game, state)) return;
    menu::MenuManager::DrivingMode = false;
    engine::SceneManager::Get().LoadScene(shell::kDrivingScene);
    engine::SceneManager::Get().ApplyPendingChanges();
    // Past the opening, once the traffic is out.
    for (int i = 0; i < kTrafficFrames; ++i) game.StepFrame();
    Measure(state, static_cast<int>(state.range(0)), &game);
}
BENCHMARK(GlFrameFreeDrive)->Arg(kFullScale)->Arg(kLowestScale)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
