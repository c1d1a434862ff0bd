// The game's own scenes, headless: what one frame of each costs once it has
// settled, and what building it costs. The parking figures take the level
// table's simplest and heaviest levels (fewest and most hurdles), the driving
// figure the level with the most route points, in play past its fly-over;
// free drive is the driving scene with no level; the puzzle plays the first
// lot of a first run. The paused parking figures, with and without a dragged
// volume slider, show the store's share of a frame that commits a change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "BenchLevels.h"
#include "SceneBenchmarks.h"
#include "app/GameSession.h"
#include "driving/Gameplay.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "menu/MenuManager.h"
#include "parking/GamePlay_Manager.h"
#include "shell/BuildList.h"

namespace {

constexpr int kSplashFrames = 20 * 60;
constexpr int kSettleFrames = 120;
// How far a dragged slider moves in one frame.
constexpr float kSliderStep = 1.0f / 256;

// The game past its splash, on the main menu, with no full-screen ad to
// take the app away mid-measure.
struct MenuGame {
    app::GameSession game;
    // No data folder keeps the store in memory.
    explicit MenuGame(const std::filesystem::path& dataDir = {}) : game(Options(dataDir)) {
        engine::AdMediation::Get().SetFillAll(false);
        for (int i = 0; i < kSplashFrames && !onMenu(); ++i) game.StepFrame();
        game.StepFrame();  // the menu's components start
    }
    static app::GameOptions Options(const std::filesystem::path& dataDir) {
        app::GameOptions options;
        options.dataDir = dataDir;
        return options;
    }
    static bool onMenu() { return engine::SceneManager::Get().GetActiveScene().name() == shell::kMenuScene; }
    void Settle() {
        for (int i = 0; i < kSettleFrames; ++i) game.StepFrame();
    }
};

void LoadParking(int level) {
    menu::MenuManager::LevelNum = level;
    engine::SceneManager::Get().LoadScene(shell::kParkingScene);
}

// A driving level, or free drive for none.
void LoadDriving(std::optional<int> level) {
    menu::MenuManager::DrivingMode = level.has_value();
    menu::MenuManager::LevelNum2 = level.value_or(0);
    engine::SceneManager::Get().LoadScene(shell::kDrivingScene);
}

// A driving level opens on its fly-over, with no traffic yet: the skip
// button ends it and the traffic follows, so the figure is the level in play.
void SkipIntro() { driving::Gameplay::instance->skipAnimation(); }

// Frames of a scene reached by `reach` from the menu, and once it has
// settled, put into play by `play`.
void SceneFrames(benchmark::State& state, const std::function<void()>& reach, const std::function<void()>& play) {
    MenuGame menu;
    if (!MenuGame::onMenu()) return state.SkipWithError("the menu never showed");
    reach();
    menu.Settle();
    if (play) {
        play();
        menu.Settle();
    }
    for (auto _ : state) menu.game.StepFrame();
}

// The parking level paused, its volume slider dragged or not, with the store
// on disk: the pause panel writes the sliders to the store every frame, so a
// dragged slider makes every frame commit a change.
void PausedFrames(benchmark::State& state, int level, bool dragged) {
    const auto folder = std::filesystem::temp_directory_path() / "busline-bench-paused";
    std::filesystem::remove_all(folder);
    MenuGame menu(folder);
    if (!MenuGame::onMenu()) return state.SkipWithError("the menu never showed");
    LoadParking(level);
    menu.Settle();
    auto& manager = *parking::GamePlay_Manager::Instance;
    manager.OnPause();
    menu.Settle();
    float volume = 0;
    for (auto _ : state) {
        if (dragged) {
            volume = volume < 1 ? volume + kSliderStep : 0;
            manager.vol->SetValue(volume);
        }
        menu.game.StepFrame();
    }
    std::filesystem::remove_all(folder);
}

// Each iteration loads the scene anew, the previous one torn down first,
// and runs its first frame, where its components start (the puzzle builds
// its lot there).
void SceneBuilds(benchmark::State& state, const std::function<void()>& request) {
    MenuGame menu;
    if (!MenuGame::onMenu()) return state.SkipWithError("the menu never showed");
    auto& scenes = engine::SceneManager::Get();
    for (auto _ : state) {
        request();
        scenes.ApplyPendingChanges();
        menu.game.StepFrame();
    }
    // What a build makes, so the figure shows it timed the scene it names.
    state.counters["objects"] = static_cast<double>(scenes.GetActiveScene().objects().size());
    state.SetLabel(scenes.GetActiveScene().name());
}

}  // namespace

void RegisterSceneBenchmarks() {
    const BenchLevels levels = BenchLevels::Find();
    const std::string simplest = "ParkingSimplest(level " + std::to_string(levels.simplestParking) + ")";
    const std::string heaviest = "ParkingHeaviest(level " + std::to_string(levels.heaviestParking) + ")";
    const auto menuScene = [] { engine::SceneManager::Get().LoadScene(shell::kMenuScene); };
    const auto garage = [] { menu::MenuManager::instance->OnGarageBtnClick(); };
    const auto simplestLevel = [level = levels.simplestParking] { LoadParking(level); };
    const auto heaviestLevel = [level = levels.heaviestParking] { LoadParking(level); };
    const int longest = levels.longestDriving;
    const std::string driving = "Driving(level " + std::to_string(longest) + ")";
    const auto drivingLevel = [longest] { LoadDriving(longest); };
    const auto freeDrive = [] { LoadDriving(std::nullopt); };
    const auto puzzle = [] { engine::SceneManager::Get().LoadScene(shell::kPuzzleScene); };

    const auto frames = [](const std::string& name, std::function<void()> reach, std::function<void()> play = {}) {
        benchmark::RegisterBenchmark(("SceneFrame/" + name).c_str(), [reach, play](benchmark::State& state) {
            SceneFrames(state, reach, play);
        })->UseRealTime();
    };
    frames("MainMenu", [] {});
    frames("Garage", garage);
    frames(simplest, simplestLevel);
    frames(heaviest, heaviestLevel);
    frames(driving, drivingLevel, SkipIntro);
    frames("FreeDrive", freeDrive);
    frames("Puzzle", puzzle);
    for (const bool dragged : {false, true})
        benchmark::RegisterBenchmark(
            (std::string("SceneFrame/ParkingPaused") + (dragged ? "VolumeDragged" : "")).c_str(),
            [level = levels.simplestParking, dragged](benchmark::State& state) { PausedFrames(state, level, dragged); })
            ->UseRealTime();

    const auto builds = [](const std::string& name, std::function<void()> request) {
        benchmark::RegisterBenchmark(("SceneBuild/" + name).c_str(),
                                     [request](benchmark::State& state) { SceneBuilds(state, request); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    builds("MainMenu", menuScene);
    builds(simplest, simplestLevel);
    builds(heaviest, heaviestLevel);
    builds(driving, drivingLevel);
    builds("FreeDrive", freeDrive);
    builds("Puzzle", puzzle);
}
