#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace app {

class GameSession;

// Random play from a seed: taps on the buttons on screen and anywhere,
// swipes, keys, waits, the app going to the background and back, and every
// ad outcome. The invariants are checked after every frame. Each event is a
// scenario line run by the scenario runner, so the lines of a failed run are
// a scenario that replays it (with the same --seed).
class Monkey {
public:
    // Appended to the driving scene's name in Result::scenes when it runs free drive.
    static constexpr const char* kFreeDrive = " (free drive)";

    struct Result {
        long events = 0;
        std::string failure;             // empty when every frame held
        std::vector<std::string> lines;  // the events played, as scenario lines
        std::set<std::string> scenes;    // every scene that ran
    };

    Monkey(GameSession& game, std::uint32_t seed) : game_(game), random_(seed) {}
    Result Run(long events);

private:
    // Each draw is its own statement: a call's arguments come in the order
    // the compiler picks, and a seed replays the same on every build.
    std::string NextEvent();
    std::string TapOnAButton();
    std::string AnyPoint();
    std::string Swipe();
    std::string Hold();
    int Below(int bound);

    GameSession& game_;
    std::mt19937 random_;
};

}  // namespace app
