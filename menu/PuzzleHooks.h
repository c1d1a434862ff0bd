#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace menu {

// What the menu shows of the puzzle, which sits above it: the puzzle's pick
// of loading art on the loading panel and its stars on the mode panel. The
// puzzle fills it in (puzzle::ParkingJamScene::MenuHooks) and the app
// installs it with the scene builders; empty, the menu shows neither.
struct PuzzleHooks {
    std::function<void(engine::GameObject& panel, engine::GameObject& jamArt, engine::GameObject& otherArt)> loadingArt;
    // The stars earned over lots 1 … lots.
    std::function<int(int lots)> starsEarned;
    int mostStarsPerLot = 0;

    static const PuzzleHooks& Current();
    static void Install(PuzzleHooks hooks);
};

}  // namespace menu
