// The monkey as a program, for long runs under the sanitizers (scripts/soak):
//   busline_monkey EVENTS SEED DATA_DIR [--any-scenes]
// Plays EVENTS random events, relaunching on the same data folder when the
// game quits; on a broken invariant writes the launch's events beside the
// data folder as a scenario and exits 1. A run that never reached one of the
// game's scenes (free drive counted apart) fails too, since it tested less
// than it claims, unless --any-scenes says a short trial run is meant.
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/GameSession.h"
#include "app/Monkey.h"
#include "shell/BuildList.h"

int main(int argc, char** argv) {
    const bool anyScenes = argc == 5 && std::string(argv[4]) == "--any-scenes";
    if (argc != 4 && !anyScenes) {
        fmt::print(stderr, "usage: busline_monkey EVENTS SEED DATA_DIR [--any-scenes]\n");
        return 2;
    }
    const long events = std::atol(argv[1]);
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const std::filesystem::path data = argv[3];
    std::set<std::string> scenes;
    for (long played = 0, launch = 0; played < events; ++launch) {
        app::GameOptions options;
        options.dataDir = data;
        options.seed = seed + static_cast<std::uint32_t>(launch);
        app::GameSession game(options);
        const auto result = app::Monkey(game, options.seed).Run(events - played);
        played += result.events;
        scenes.insert(result.scenes.begin(), result.scenes.end());
        if (result.failure.empty()) continue;
        const auto replay = data.string() + "-monkey.scn";
        std::ofstream out(replay);
        for (const auto& line : result.lines) out << line << '\n';
        fmt::print(stderr,
                   "seed {}, launch {}, after {} events: {}\nreplay: busline --headless --seed {} --script {}\n", seed,
                   launch, result.events, result.failure, options.seed, replay);
        return 1;
    }
    fmt::print("{} events, seed {}, scenes:", events, seed);
    for (const auto& scene : scenes) fmt::print(" {}", scene);
    fmt::print("\n");
    const std::string freeDrive = std::string(shell::kDrivingScene) + app::Monkey::kFreeDrive;
    bool everyScene = true;
    for (const std::string scene : {shell::kSplashScene, shell::kMenuScene, shell::kParkingScene, shell::kDrivingScene,
                                    freeDrive.c_str(), shell::kPuzzleScene}) {
        if (scenes.contains(scene)) continue;
        fmt::print(stderr, "never reached {}\n", scene);
        everyScene = false;
    }
    return everyScene || anyScenes ? 0 : 1;
}
