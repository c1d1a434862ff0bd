/*
 * Plays the game at random by writing scenario lines and running them one event at a time. Run
 * draws a line through NextEvent, parses it and hands it to a ScenarioRunner whose frame hook
 * steps the game, notes the scene and checks the invariants. A broken rule leaves the runner as an
 * exception and ends the run with its text. The draws all go through Below to one generator, so
 * their number and order decide the whole play.
 */
#include "app/Monkey.h"

#include <fmt/format.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "app/GameSession.h"
#include "app/Invariants.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"

namespace app {
namespace {

constexpr std::array<const char*, 7> kKeys = {"up", "down", "left", "right", "space", "escape", "w"};
constexpr std::array<const char*, 4> kAdLines = {"ads outcome reward", "ads outcome noreward", "ads outcome hold",
                                                 "ads finish"};
constexpr int kLongestWaitFrames = 40;
constexpr int kLongestHoldFrames = 90;
// Out of 100: how often each kind of event comes.
constexpr int kButtonTaps = 45;
constexpr int kAnyTaps = 10;
constexpr int kSwipes = 8;
constexpr int kKeyEvents = 12;
constexpr int kWaits = 17;
// The shares add up to 95; the rolls left over, 95 to 99, go to the ad lines. Raising a share
// takes from those, and a sum of 100 would leave the ad lines out.
constexpr int kAppEvents = 3;

// Its own type, so that Run catches a broken invariant and lets other exceptions pass, other
// runtime errors included.
struct BrokenRule : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lists the buttons of the loaded scenes that are interactable and active up to the root. Whether
// something covers a button is not looked at. The order is that of the scenes and their objects,
// and the choice from a seed depends on it.
std::vector<engine::Vector2> ButtonCentres() {
    std::vector<engine::Vector2> centres;
    for (auto* scene : engine::SceneManager::Get().loadedScenes())
        for (const auto& object : scene->objects()) {
            const auto* button = object->GetComponent<engine::Button>();
            const auto* rect = object->GetComponent<engine::RectTransform>();
            if (button && rect && button->interactable && object->activeInHierarchy())
                centres.push_back(rect->center());
        }
    return centres;
}

// Free drive runs in the driving scene; it is told apart so a run shows
// whether it was reached.
std::string VisitedScene() {
    const std::string& name = engine::SceneManager::Get().GetActiveScene().name();
    if (name == shell::kDrivingScene && !menu::MenuManager::DrivingMode) return name + Monkey::kFreeDrive;
    return name;
}

// Asked again for each point, as the game may turn the screen between two events.
engine::Vector2 CanvasSize() {
    const bool portrait = engine::Application::Get().orientation == engine::ScreenOrientation::Portrait;
    return portrait ? engine::Canvas::kPortraitSize : engine::Canvas::kLandscapeSize;
}

}  // namespace

// Gives 0 to bound - 1, so bound must be at least 1: the distribution needs an upper end that is
// not below its lower one.
int Monkey::Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

std::string Monkey::AnyPoint() {
    const auto size = CanvasSize();
    // y is drawn before x; swapping the two lines would change what a seed plays.
    const int y = Below(static_cast<int>(size.y));
    const int x = Below(static_cast<int>(size.x));
    return fmt::format("{} {}", x, y);
}

std::string Monkey::TapOnAButton() {
    const auto centres = ButtonCentres();
    // With no button to press, the event becomes a tap anywhere and takes two draws instead of
    // one.
    if (centres.empty()) return "touch down " + AnyPoint();
    const auto at = centres[static_cast<std::size_t>(Below(static_cast<int>(centres.size())))];
    // Rounded to whole units, since the line is text and the replay must tap the very same point.
    return fmt::format("touch down {:.0f} {:.0f}", at.x, at.y);
}

std::string Monkey::Swipe() {
    // 2 to 21 frames. The end point is drawn next and the start point last.
    const int frames = 2 + Below(20);
    const std::string to = AnyPoint();
    const std::string from = AnyPoint();
    return fmt::format("swipe {} {} {}f", from, to, frames);
}

std::string Monkey::Hold() {
    const int frames = 1 + Below(kLongestHoldFrames);
    return fmt::format("hold {} {}f", kKeys[static_cast<std::size_t>(Below(kKeys.size()))], frames);
}

std::string Monkey::NextEvent() {
    // Each share is taken off the roll until the rest falls below 0. A roll of 60 gives 60 - 45 =
    // 15, 15 - 10 = 5, 5 - 8 = -3, so a swipe.
    int roll = Below(100);
    if ((roll -= kButtonTaps) < 0) return TapOnAButton();
    if ((roll -= kAnyTaps) < 0) return "touch down " + AnyPoint();
    if ((roll -= kSwipes) < 0) return Swipe();
    if ((roll -= kKeyEvents) < 0) return Hold();
    if ((roll -= kWaits) < 0) return fmt::format("wait {}f", 1 + Below(kLongestWaitFrames));
    // What is left here is 0 to 7: 0 to 2 give an app event, 3 to 7 an ad line.
    if (roll < kAppEvents) return Below(2) ? "app background" : "app foreground";
    return kAdLines[static_cast<std::size_t>(Below(kAdLines.size()))];
}

Monkey::Result Monkey::Run(long events) {
    Result result;
    Invariants invariants;
    ScenarioHooks hooks;
    // The hook takes the place of the runner's own step, so it must step the game itself. It also
    // runs for the frames inside a swipe or a hold, so a rule broken halfway through a line is
    // caught on that frame.
    hooks.stepFrame = [&] {
        game_.StepFrame();
        result.scenes.insert(VisitedScene());
        if (auto broken = invariants.Check()) throw BrokenRule(*broken);
    };
    // Collects the runner's report, which is used when a line fails. It is emptied after each line
    // that passes, so a failure shows its own text alone.
    std::ostringstream ignored;
    ScenarioRunner runner(game_, ignored, hooks);
    try {
        for (; result.events < events && !game_.finished(); ++result.events) {
            std::string line = NextEvent();
            // A touch goes down and comes up a frame later, as a finger does.
            if (line.starts_with("touch down")) line += "\nwait 1f\ntouch up";
            // Recorded before it runs, so the line that breaks a rule is in the list. That last
            // line is not counted in result.events, as the throw or the return skips the
            // increment.
            result.lines.push_back(line);
            const auto parsed = ScenarioParser::Parse(line);
            if (runner.Run(parsed.lines) != ScenarioRunner::kPassed) {
                result.failure = "the line '" + line + "' did not run: " + ignored.str();
                return result;
            }
            ignored.str({});
        }
    } catch (const BrokenRule& broken) {
        result.failure = broken.what();
    }
    return result;
}

}  // namespace app
