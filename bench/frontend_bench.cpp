// The GL renderer's cost of one offscreen frame at the canvas size, as a
// screenshot draws it (no display; Mesa's llvmpipe on a machine without a
// GPU): the menu, the garage's showroom, the parking levels with the fewest
// and the most hurdles, the longest driving level in play and free drive
// with their traffic moving, and the puzzle; the heaviest ones also at the
// lowest resolution the window steps down to, each with the world's GL draws
// and triangles of its last frame. llvmpipe spreads a frame over every core
// it is given, so these figures are CPU time a frame on two pinned cores
// (BUSLINE_WINDOW_CORES, "0,1" unless set), the cores the window's frame
// rate is measured on. The window's frame rate under Xvfb is measured
// by scripts/bench around the game itself.
#include <benchmark/benchmark.h>

#include <sched.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "BenchLevels.h"
#include "SceneBenchmarks.h"
#include "app/GameSession.h"
#include "driving/Gameplay.h"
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
constexpr int kFullScale = 100;
const int kLowestScale = static_cast<int>(frontend::RenderScale::kSteps.back() * kFullScale);

// Before the GL context is made: llvmpipe's threads keep the cores of the thread that starts them.
void PinToWindowCores() {
    const char* listed = std::getenv("BUSLINE_WINDOW_CORES");
    std::istringstream cores(listed ? listed : "0,1");
    cpu_set_t set;
    CPU_ZERO(&set);
    for (std::string core; std::getline(cores, core, ',');) CPU_SET(std::stoi(core), &set);
    sched_setaffinity(0, sizeof(set), &set);
}

bool WaitForMenu(app::GameSession& game, benchmark::State& state) {
    for (int i = 0; i < kMenuFrames && !menu::MenuManager::instance; ++i) game.StepFrame();
    if (!menu::MenuManager::instance) state.SkipWithError("the menu did not open");
    return static_cast<bool>(menu::MenuManager::instance);
}

void Load(const char* scene, app::GameSession& game, int frames = kSettleFrames) {
    engine::SceneManager::Get().LoadScene(scene);
    engine::SceneManager::Get().ApplyPendingChanges();
    for (int i = 0; i < frames; ++i) game.StepFrame();
}

// Frames drawn at `percent` of the canvas's resolution; when `moving`, the
// game steps between them (untimed), so whatever moves is drawn moving.
void Measure(benchmark::State& state, app::GameSession& game, int percent, bool moving) {
    frontend::RenderDevice& device = frontend::RenderDevice::Current();
    const frontend::AdOverlay ads(false);
    const float scale = static_cast<float>(percent) / kFullScale;
    // A window draws every frame, so the still geometry is merged by the time a player looks.
    for (int i = 0; i <= frontend::StaticBatches::kSettleFrames; ++i) {
        device.DrawFrame(ads, scale);
        device.Finish();
    }
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            game.StepFrame();
            state.ResumeTiming();
        }
        device.DrawFrame(ads, scale);
        device.Finish();
    }
    state.counters["draws"] = device.worldStats().draws;
    state.counters["triangles"] = device.worldStats().triangles;
}

// `reach` takes the game from the menu to the scene, settled.
void Register(const std::string& name, std::function<void(app::GameSession&)> reach, bool moving = false,
              bool lowest = false) {
    for (const int percent : {kFullScale, kLowestScale}) {
        if (percent != kFullScale && !lowest) break;
        benchmark::RegisterBenchmark(("GlFrame/" + name + "/" + std::to_string(percent)).c_str(),
                                     [reach, moving, percent](benchmark::State& state) {
                                         PinToWindowCores();
                                         app::GameSession game(app::GameOptions{});
                                         if (!WaitForMenu(game, state)) return;
                                         reach(game);
                                         Measure(state, game, percent, moving);
                                     })
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

void Parking(app::GameSession& game, int level) {
    menu::MenuManager::LevelNum = level;
    Load(shell::kParkingScene, game);
}

}  // namespace

void RegisterGlFrameBenchmarks() {
    const BenchLevels levels = BenchLevels::Find();
    Register("Menu", [](app::GameSession& game) {
        for (int i = 0; i < kSettleFrames; ++i) game.StepFrame();
    });
    Register("Garage", [](app::GameSession& game) {
        menu::MenuManager::instance->OpenGarage();
        for (int i = 0; i < kSettleFrames; ++i) game.StepFrame();
    });
    Register("ParkingSimplest(level " + std::to_string(levels.simplestParking) + ")",
             [level = levels.simplestParking](app::GameSession& game) { Parking(game, level); });
    Register(
        "ParkingHeaviest(level " + std::to_string(levels.heaviestParking) + ")",
        [level = levels.heaviestParking](app::GameSession& game) { Parking(game, level); }, false, true);
    Register(
        "Driving(level " + std::to_string(levels.longestDriving) + ")",
        [level = levels.longestDriving](app::GameSession& game) {
            menu::MenuManager::DrivingMode = true;
            menu::MenuManager::LevelNum2 = level;
            Load(shell::kDrivingScene, game);
            // Past its fly-over, once the traffic is out.
            driving::Gameplay::instance->skipAnimation();
            for (int i = 0; i < kTrafficFrames; ++i) game.StepFrame();
        },
        true, true);
    Register(
        "FreeDrive",
        [](app::GameSession& game) {
            menu::MenuManager::DrivingMode = false;
            Load(shell::kDrivingScene, game, kTrafficFrames);
        },
        true, true);
    Register("Puzzle", [](app::GameSession& game) { Load(shell::kPuzzleScene, game); });
}
