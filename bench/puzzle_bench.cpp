#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LevelManager.h"
#include "puzzle/LotSolver.h"
#include "puzzle/ParkingJamScene.h"
#include "puzzle/PlayerMove.h"
#include "puzzle/PlayerSelected.h"
#include "puzzle/PuzzleLotTable.h"
#include "services/AdsManager.h"
#include "shell/BuildList.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Frames of one round: every car shoved at its start, the lot built again after.
constexpr int kRoundFrames = 120;

std::vector<puzzle::PuzzleLot> Lots() {
    std::string error;
    return puzzle::PuzzleLotTable::Load(puzzle::PuzzleLotTable::DefaultFile(), error);
}

std::size_t Heaviest(const std::vector<puzzle::PuzzleLot>& lots) {
    const auto most = std::max_element(lots.begin(), lots.end(),
                                       [](const auto& a, const auto& b) { return a.totalCars() < b.totalCars(); });
    return static_cast<std::size_t>(most - lots.begin());
}

// Every car of the lot selected and shoved towards the side it would leave
// by: a "right" shove drives a car north or east whichever way it faces.
void ShoveEveryCar(const puzzle::PuzzleLot& lot) {
    const auto plan = puzzle::LotSolver::Solve(lot);
    if (!plan) return;
    auto& level = *puzzle::LevelManager::instance->CurrentLevel;
    const auto cars = level.gameObject().GetComponentsInChildren<puzzle::PlayerMove>();
    for (const auto& move : plan->moves) {
        auto& car = *cars[static_cast<std::size_t>(move.car)];
        car.gameObject().GetComponent<puzzle::PlayerSelected>()->SelectedPlayer();
        if (move.edge == puzzle::LotEdge::North || move.edge == puzzle::LotEdge::East)
            car.moveRight();
        else
            car.moveLeft();
    }
}

// The puzzle scene with all its lots, playing the largest with all its cars
// under way: pushes, bumps, cars joining the road, road checks and the carts.
void PuzzleHeaviestLotAllCarsMoving(benchmark::State& state) {
    engine::Engine engine;
    const std::vector<puzzle::PuzzleLot> lots = Lots();
    if (lots.empty()) {
        state.SkipWithError("no puzzle lots");
        return;
    }
    const std::size_t heaviest = Heaviest(lots);
    auto& scenes = engine::SceneManager::Get();
    scenes.AddToBuildList(shell::kSplashScene, [](engine::Scene& s) { services::AdsManager::Place(s); });
    scenes.AddToBuildList(shell::kMenuScene, [](engine::Scene&) {});
    scenes.AddToBuildList(shell::kParkingScene, [](engine::Scene&) {});
    scenes.AddToBuildList(shell::kDrivingScene, [](engine::Scene&) {});
    scenes.AddToBuildList(shell::kPuzzleScene, [&](engine::Scene& s) { puzzle::ParkingJamScene::BuildWith(s, lots); });
    auto& loop = engine::FrameLoop::Get();
    scenes.LoadScene(0);
    loop.Step(kFrame);
    engine::PrefsStore::Get().SetInt("LevelsIndex", static_cast<int>(heaviest) + 1);
    int frame = 0;
    for (auto _ : state) {
        if (frame % kRoundFrames == 0) {
            state.PauseTiming();
            scenes.LoadScene(shell::kPuzzleScene);
            loop.Step(kFrame);
            loop.Step(kFrame);
            ShoveEveryCar(lots[heaviest]);
            state.ResumeTiming();
        }
        loop.Step(kFrame);
        ++frame;
    }
    state.counters["cars"] = static_cast<double>(lots[heaviest].totalCars());
}
BENCHMARK(PuzzleHeaviestLotAllCarsMoving);

}  // namespace
