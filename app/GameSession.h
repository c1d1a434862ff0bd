#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "shell/SaveWarning.h"

namespace app {

class FlightRecorder;

struct GameOptions {
    bool headless = true;
    std::filesystem::path dataDir;
    std::uint32_t seed = 0;
    std::optional<std::filesystem::path> config;
    bool logToStderr = false;  // the warnings
    bool verboseLog = false;   // every line
    // The system memory the game is told, in MB, to play a smaller or bigger device; unset: the machine's.
    std::optional<int> deviceMemoryMb;
};

// One run of the game: the engine, the build list, the pointer that taps the
// UI, and a frame step of 1/60 s of simulated time. The splash is loaded at
// construction and shows from the first frame. Throws std::runtime_error when
// the deployment settings cannot be read.
class GameSession {
public:
    static constexpr double kFrameStep = 1.0 / 60.0;

    explicit GameSession(const GameOptions& options);
    ~GameSession();

    // Does nothing once the frame limit is reached, the game asked to quit or
    // the process was asked to end (QuitSignals).
    void StepFrame();
    // Negative: no limit.
    void SetFrameLimit(long frames) { frameLimit_ = frames; }
    bool finished() const;
    engine::Engine& engine() { return *engine_; }
    // Starts keeping the input (FlightRecorder); null until then.
    FlightRecorder& Record(long keepFrames);
    FlightRecorder* recorder() { return recorder_.get(); }
    engine::EventSystem& pointer() { return pointer_; }

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::EventSystem pointer_;
    std::uint32_t seed_;
    // After the engine: it lets go of the engine's input first.
    std::unique_ptr<FlightRecorder> recorder_;
    shell::SaveWarning saveWarning_;
    long frameLimit_ = -1;
    long framesRun_ = 0;
    // The quit signal as it stood when the last frame ended: a signal that
    // comes between two lines of a script's frame ends the run after that
    // frame, not in its middle with half its writes stored.
    int quitSignal_ = 0;
};

}  // namespace app
