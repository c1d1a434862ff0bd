#pragma once

#include <map>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/EventTrail.h"
#include "app/ScenarioLine.h"
#include "engine/core/Vector2.h"

namespace app {

class GameSession;

// What the runner cannot do on its own: the window's frame (events, the
// step, drawing, real-speed pacing) and drawing a screenshot. Empty hooks:
// a bare headless step, and no screenshots.
struct ScenarioHooks {
    // Writes the current frame to a PNG at the path; false with a reason.
    using Screenshooter = std::function<bool(const std::string& file, std::string& error)>;
    std::function<void()> stepFrame;
    Screenshooter screenshot;
};

// Executes a parsed scenario against a running game, line by line. Input
// commands act at once; time passes only through wait, hold and swipe.
// Run returns the process exit code: 0 when every expectation held, 1 at the
// first that did not, 2 for a line that cannot run (unknown form, missing
// object, a command whose subsystem is not built yet).
class ScenarioRunner {
public:
    static constexpr int kPassed = 0;
    static constexpr int kExpectFailed = 1;
    static constexpr int kScriptError = 2;

    ScenarioRunner(GameSession& game, std::ostream& out, ScenarioHooks hooks = {})
        : game_(game), out_(out), hooks_(std::move(hooks)) {}
    int Run(const std::vector<ScenarioLine>& lines);

private:
    struct Status {
        int code = kPassed;
        std::string message;
    };
    static Status Ok() { return {}; }
    static Status ScriptError(std::string message) { return {kScriptError, std::move(message)}; }

    Status Execute(const ScenarioLine& line);
    Status Wait(const ScenarioLine& line);
    Status WaitUntil(const ScenarioLine& line);
    Status Tap(const ScenarioLine& line);
    Status Press(const ScenarioLine& line);
    Status Slide(const ScenarioLine& line);
    Status Touch(const ScenarioLine& line);
    Status Swipe(const ScenarioLine& line);
    Status Key(const ScenarioLine& line);
    Status Hold(const ScenarioLine& line);
    Status Place(const ScenarioLine& line);
    Status SetPref(const ScenarioLine& line);
    Status Device(const ScenarioLine& line);
    Status Network(const ScenarioLine& line);
    Status App(const ScenarioLine& line);
    Status Ads(const ScenarioLine& line);
    Status Expect(const ScenarioLine& line);
    Status Clear(const ScenarioLine& line);
    Status Dump(const ScenarioLine& line);
    Status Screenshot(const ScenarioLine& line);

    enum class PointerPhase { Down, Move, Up };
    void StepFrame();
    void StepFrames(long frames);
    void Pointer(PointerPhase phase, engine::Vector2 at);
    void Touch(int finger, PointerPhase phase, engine::Vector2 at);

    GameSession& game_;
    std::ostream& out_;
    ScenarioHooks hooks_;
    engine::Vector2 lastPointer_;
    EventTrail events_;
    std::map<int, engine::Vector2> fingers_;
};

}  // namespace app
