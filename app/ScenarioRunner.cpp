/*
 * Runs parsed scenario lines against a game session in order and turns the first failure into an
 * exit code and a message. Execute picks a handler by the command; the handler drives input,
 * changes the engine's singletons or steps frames, and answers with a Status. Frames pass only in
 * Wait, WaitUntil, Swipe and Hold, so a script follows other commands with one of these to let the
 * game move on. lastPointer_, fingers_ and events_ carry touches and events from one line to the
 * next.
 */
#include "app/ScenarioRunner.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "app/DataFolder.h"
#include "app/DecimalText.h"
#include "app/Expectation.h"
#include "app/GameSession.h"
#include "app/ObjectFinder.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextExcerpt.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace app {
namespace {

constexpr double kFramesPerSecond = 1.0 / GameSession::kFrameStep;
constexpr double kDefaultSwipeSeconds = 0.25;
constexpr long kMinimumSwipeFrames = 2;

// A float beyond its range is nothing, as a double beyond a double's.
template <class T>
std::optional<T> ParseAs(std::string_view text) {
    // The size is tested before the cast, because casting a finite double beyond the target's
    // range is undefined. A value that is not finite passes this test, so callers that need a real
    // number check isfinite themselves.
    if constexpr (std::is_floating_point_v<T>) {
        const auto value = ParseDecimal(text);
        if (!value || (std::isfinite(*value) && std::abs(*value) > std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(*value);
    } else {
        T value{};
        const auto* end = text.data() + text.size();
        // from_chars reads as far as it can, so ptr must have reached the end: 12x stops after 12
        // and is refused. An empty word, a leading plus and a number too big for T fail as well.
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec != std::errc{} || ptr != end) return std::nullopt;
        return value;
    }
}

// A line of the script, or a word of it, as an error line shows it: its
// start, when it is long.
constexpr std::size_t kLongestShownLine = 400;
std::string Shown(const std::string& word) { return engine::TextExcerpt(word); }
std::string ShownLine(const std::string& text) { return engine::TextExcerpt(text, kLongestShownLine); }

// A day of game time: longer is a slip of the pen (1e300s would never end).
constexpr long kLongestDurationHours = 24;
// 24 * 3600 * 60 = 5184000 frames. The cast would cut off a fraction, but the frame step of 1/60
// gives exactly 60 here.
constexpr long kLongestDurationFrames = kLongestDurationHours * 3600 * static_cast<long>(kFramesPerSecond);

// "30f" frames, "2.5s" seconds, "500ms" milliseconds, from none to a day.
std::optional<long> FramesOf(std::string_view word) {
    // Shared by the s and ms forms: scale turns the number into seconds, and 60 turns those into
    // frames. 2.5s gives 150 frames, 500ms gives 500 * 0.001 * 60 = 30.
    auto seconds = [](std::string_view number, double scale) -> std::optional<long> {
        const auto value = ParseAs<double>(number);
        // Written as "not at least 0" so that NaN is refused too; a plain test for below 0 would
        // let it through.
        if (!value || !(*value >= 0)) return std::nullopt;
        const double frames = *value * scale * kFramesPerSecond;
        // Tested while still a double, since lround gives no defined result for a value that does
        // not fit in a long.
        if (frames > static_cast<double>(kLongestDurationFrames)) return std::nullopt;
        // Rounds to the nearest frame: 10ms is 0.6 of a frame and becomes 1, while 5ms is 0.3 and
        // becomes 0.
        return std::lround(frames);
    };
    // Must come before the test for s: 500ms ends in s as well and would leave 500m as its number.
    if (word.ends_with("ms")) return seconds(word.substr(0, word.size() - 2), 0.001);
    if (word.ends_with('s')) return seconds(word.substr(0, word.size() - 1), 1.0);
    if (word.ends_with('f')) {
        // Frames are whole numbers: 1.5f is refused, because the parse stops at the dot.
        const auto frames = ParseAs<long>(word.substr(0, word.size() - 1));
        if (!frames || *frames < 0 || *frames > kLongestDurationFrames) return std::nullopt;
        return frames;
    }
    return std::nullopt;
}

std::string NotADuration(const std::string& word) {
    return fmt::format("'{}' is not a duration (30f, 2.5s, 500ms) from 0 to {} hours", Shown(word),
                       kLongestDurationHours);
}

std::string NotAvailable(const std::string& what) { return "'" + what + "' is not available yet"; }

// Prints an object and then its children, two spaces deeper for each level. The mark shows the
// object's own switch, so a child below an inactive parent can appear without it.
void DumpTree(std::ostream& out, const engine::GameObject& object, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name()
        << (object.activeSelf() ? "" : " (inactive)") << (object.tag != "Untagged" ? " [" + object.tag + "]" : "")
        << '\n';
    for (const auto* child : object.children()) DumpTree(out, *child, depth + 1);
}

}  // namespace

// Stops at the first line that does not pass and returns its code. An empty list passes.
int ScenarioRunner::Run(const std::vector<ScenarioLine>& lines) {
    for (const auto& line : lines) {
        const Status status = Execute(line);
        // The end of the run counts as a pass, and the lines after it are not run. It is tested
        // only for a line that passed, so a failure on the very last frame is still reported as
        // one.
        if (status.code == kPassed && game_.finished()) {
            out_ << fmt::format("line {}: the run ended (frame limit or quit)\n", line.number);
            return kPassed;
        }
        if (status.code == kPassed) continue;
        out_ << fmt::format("line {}: {}\n  {}\n", line.number, ShownLine(line.text()), ShownLine(status.message));
        return status.code;
    }
    out_ << fmt::format("{} lines passed\n", lines.size());
    return kPassed;
}

ScenarioRunner::Status ScenarioRunner::Execute(const ScenarioLine& line) {
    using Handler = Status (ScenarioRunner::*)(const ScenarioLine&);
    // Built once, on the first call. The keys repeat those of the parser's table; a command found
    // there but not here ends as "not available yet".
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"wait", &ScenarioRunner::Wait},     {"tap", &ScenarioRunner::Tap},
        {"press", &ScenarioRunner::Press},   {"slide", &ScenarioRunner::Slide},
        {"touch", &ScenarioRunner::Touch},   {"swipe", &ScenarioRunner::Swipe},
        {"key", &ScenarioRunner::Key},       {"hold", &ScenarioRunner::Hold},
        {"place", &ScenarioRunner::Place},   {"set", &ScenarioRunner::SetPref},
        {"device", &ScenarioRunner::Device}, {"network", &ScenarioRunner::Network},
        {"app", &ScenarioRunner::App},       {"ads", &ScenarioRunner::Ads},
        {"expect", &ScenarioRunner::Expect}, {"clear", &ScenarioRunner::Clear},
        {"dump", &ScenarioRunner::Dump},     {"screenshot", &ScenarioRunner::Screenshot},
    };
    const auto it = handlers.find(line.command());
    if (it == handlers.end()) return ScriptError(NotAvailable(line.command()));
    return (this->*(it->second))(line);
}

// The one place where a frame is stepped. A hook replaces the session's step and must make that
// call itself if the game is to move. It may also throw, as Monkey's does, and the exception then
// passes through the handler and Run to the caller.
void ScenarioRunner::StepFrame() {
    if (hooks_.stepFrame)
        hooks_.stepFrame();
    else
        game_.StepFrame();
}

// Does not stop early when the run ends: the session ignores steps past its end, and Run notices
// it after the line.
void ScenarioRunner::StepFrames(long frames) {
    for (long i = 0; i < frames; ++i) StepFrame();
}

ScenarioRunner::Status ScenarioRunner::Wait(const ScenarioLine& line) {
    if (line.arg(0) == "until") return WaitUntil(line);
    // The parser allows up to 10 words for the sake of the until form, so the plain form checks
    // its own count.
    if (line.argCount() != 1) return ScriptError("write 'wait 2.5s', 'wait 30f' or 'wait until ... max 20s'");
    const auto frames = FramesOf(line.arg(0));
    if (!frames) return ScriptError(NotADuration(line.arg(0)));
    StepFrames(*frames);
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::WaitUntil(const ScenarioLine& line) {
    const std::size_t n = line.argCount();
    // until, at least one word of expectation, max and the limit make 4. Testing the count first
    // also keeps n - 2 from wrapping below 0.
    if (n < 4 || line.arg(n - 2) != "max") return ScriptError("write 'wait until <expectation> max 20s'");
    const auto limit = FramesOf(line.arg(n - 1));
    if (!limit) return ScriptError(NotADuration(line.arg(n - 1)));
    // Cuts wait and until from the front, max and its duration from the back. The expectation is
    // built once and checked again on each frame.
    const Expectation expectation({line.words.begin() + 2, line.words.end() - 2}, &events_);
    // Checks before the first step and again after the last one. A limit of 3f allows 4 checks and
    // 3 steps, 0f one check and no step, and an expectation that already holds lets no time pass.
    for (long frame = 0;; ++frame) {
        const auto result = expectation.Check();
        if (result.outcome == Expectation::Outcome::Held) return Ok();
        if (result.outcome == Expectation::Outcome::Error) return ScriptError(result.detail);
        if (frame >= *limit)
            return {kExpectFailed, fmt::format("did not hold within {}; found {}", line.arg(n - 1), result.detail)};
        StepFrame();
    }
}

// Sends one touch to both of its readers: the input queue, for code that reads touches, and the
// event system, for the UI. Feeding just one would let the two disagree about the same finger. The
// position is kept because "touch up" names none.
void ScenarioRunner::Pointer(PointerPhase phase, engine::Vector2 at) {
    auto& input = engine::Input::Get();
    auto& pointer = game_.pointer();
    lastPointer_ = at;
    switch (phase) {
        case PointerPhase::Down:
            input.QueueTouch(0, at, engine::TouchPhase::Began);
            pointer.PointerDown(at);
            return;
        case PointerPhase::Move:
            input.QueueTouch(0, at, engine::TouchPhase::Moved);
            pointer.PointerMove(at);
            return;
        case PointerPhase::Up:
            input.QueueTouch(0, at, engine::TouchPhase::Ended);
            pointer.PointerUp(at);
            return;
    }
}

ScenarioRunner::Status ScenarioRunner::Tap(const ScenarioLine& line) {
    const auto found = ObjectFinder::Find(line.arg(0));
    if (!found.object) return ScriptError(found.error);
    const auto* rect = found.object->GetComponent<engine::RectTransform>();
    if (!rect) return ScriptError(found.object->path() + " has no rectangle on the canvas");
    // The down and the up go to the centre with no frame between them. They pass through the
    // pointer, so the event system decides what is hit; Press calls the named button directly
    // instead.
    const engine::Vector2 centre = rect->center();
    Pointer(PointerPhase::Down, centre);
    Pointer(PointerPhase::Up, centre);
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::Press(const ScenarioLine& line) {
    const auto found = ObjectFinder::Find(line.arg(0));
    if (!found.object) return ScriptError(found.error);
    auto* button = found.object->GetComponent<engine::Button>();
    if (!button) return ScriptError(found.object->path() + " is not a button");
    // A refused click is reported but does not fail the line. A script that depends on the click
    // has to check its effect with expect.
    if (!button->Click())
        out_ << fmt::format("line {}: {} is not clickable; nothing happened\n", line.number, found.object->path());
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::Slide(const ScenarioLine& line) {
    const auto found = ObjectFinder::Find(line.arg(0));
    if (!found.object) return ScriptError(found.error);
    auto* slider = found.object->GetComponent<engine::Slider>();
    if (!slider) return ScriptError(found.object->path() + " is not a slider");
    const auto value = ParseAs<float>(line.arg(1));
    // An infinite value can get through ParseAs, so it is stopped here before it reaches the
    // slider.
    if (!value || !std::isfinite(*value)) return ScriptError("'" + Shown(line.arg(1)) + "' is not a number");
    slider->SetValue(*value);
    return Ok();
}

// "touch down X Y [finger N]": finger 0 is the pointer that also drives the
// UI; other fingers only touch (a thumb on a pedal while the other steers).
ScenarioRunner::Status ScenarioRunner::Touch(const ScenarioLine& line) {
    // n counts the words of the touch itself. A trailing "finger N" is read first and taken off,
    // so the checks below see 1 word for up and 3 for down or move, with or without it. "touch
    // down 10 20 finger 1" goes from 5 to 3.
    std::size_t n = line.argCount();
    int finger = engine::Input::kMouseFinger;
    if (n >= 3 && line.arg(n - 2) == "finger") {
        const auto id = ParseAs<int>(line.arg(n - 1));
        if (!id || *id < 0) return ScriptError("a finger is a whole number from 0");
        finger = *id;
        n -= 2;
    }
    const std::string& phase = line.arg(0);
    if (phase == "up" && n == 1) {
        // Tap and Swipe update lastPointer_ but not fingers_, so the pointer's finger has to lift
        // at lastPointer_ to end where it last was.
        Touch(finger, PointerPhase::Up, finger == engine::Input::kMouseFinger ? lastPointer_ : fingers_[finger]);
        return Ok();
    }
    if ((phase != "down" && phase != "move") || n != 3)
        return ScriptError(
            "write 'touch down X Y', 'touch move X Y' or 'touch up', each with 'finger N' for another finger");
    const auto x = ParseAs<float>(line.arg(1));
    const auto y = ParseAs<float>(line.arg(2));
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return ScriptError("touch coordinates must be numbers");
    Touch(finger, phase == "down" ? PointerPhase::Down : PointerPhase::Move, {*x, *y});
    return Ok();
}

void ScenarioRunner::Touch(int finger, PointerPhase phase, engine::Vector2 at) {
    fingers_[finger] = at;
    // Pointer queues the touch itself; going on from here would queue it a second time.
    if (finger == engine::Input::kMouseFinger) return Pointer(phase, at);
    static constexpr engine::TouchPhase kPhases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                     engine::TouchPhase::Ended};
    // The phase's number is the index, so kPhases must keep the order in which PointerPhase lists
    // its values.
    engine::Input::Get().QueueTouch(finger, at, kPhases[static_cast<int>(phase)]);
}

ScenarioRunner::Status ScenarioRunner::Swipe(const ScenarioLine& line) {
    float coords[4];
    // All four coordinates are read before the pointer goes down, so a bad one leaves no finger on
    // the screen. The duration below is checked ahead of the touch for the same reason.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = ParseAs<float>(line.arg(i));
        if (!value || !std::isfinite(*value)) return ScriptError("swipe coordinates must be numbers");
        coords[i] = *value;
    }
    // 0.25 * 60 = 15 frames when the line gives no duration.
    long frames = std::lround(kDefaultSwipeSeconds * kFramesPerSecond);
    if (line.argCount() == 5) {
        const auto given = FramesOf(line.arg(4));
        if (!given) return ScriptError(NotADuration(line.arg(4)));
        frames = *given;
    }
    // Two frames leave room for one move, halfway between the ends. With 0 or 1 the loop below
    // would not run, and the swipe would be a press and a release without a move.
    frames = std::max(frames, kMinimumSwipeFrames);
    const engine::Vector2 from{coords[0], coords[1]};
    const engine::Vector2 to{coords[2], coords[3]};
    Pointer(PointerPhase::Down, from);
    StepFrame();
    // With 4 frames the moves reach 1/4, 2/4 and 3/4 of the way, and the release lands on the end
    // point itself. Counting the steps after the press and the release, 5 frames pass: one more
    // than asked for.
    for (long i = 1; i < frames; ++i) {
        Pointer(PointerPhase::Move,
                engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        StepFrame();
    }
    Pointer(PointerPhase::Up, to);
    StepFrame();
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::Key(const ScenarioLine& line) {
    const std::string& action = line.arg(0);
    if (action != "down" && action != "up") return ScriptError("write 'key down K' or 'key up K'");
    const auto key = engine::Input::KeyFromName(line.arg(1));
    if (!key) return ScriptError("unknown key '" + line.arg(1) + "'");
    // No frame passes here, and nothing in this line lifts the key again: a script pairs "key
    // down" with its own "key up".
    engine::Input::Get().QueueKey(*key, action == "down");
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::Hold(const ScenarioLine& line) {
    const auto key = engine::Input::KeyFromName(line.arg(0));
    if (!key) return ScriptError("unknown key '" + line.arg(0) + "'");
    const auto frames = FramesOf(line.arg(1));
    if (!frames) return ScriptError(NotADuration(line.arg(1)));
    auto& input = engine::Input::Get();
    // The duration is checked before the key goes down, so a bad line leaves no key held. The
    // extra frame at the end belongs to the release: 30f steps 31 frames in all, and 0f queues
    // both the press and the release ahead of a single frame.
    input.QueueKey(*key, true);
    StepFrames(*frames);
    input.QueueKey(*key, false);
    StepFrame();
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::Place(const ScenarioLine& line) {
    if (line.arg(1) != "at") return ScriptError("write 'place <path> at <path>'");
    const auto moved = ObjectFinder::Find(line.arg(0));
    if (!moved.object) return ScriptError(moved.error);
    // Both paths are resolved before anything moves, so a wrong one leaves the scene as it was.
    const auto target = ObjectFinder::Find(line.arg(2));
    if (!target.object) return ScriptError(target.error);
    const auto& to = target.object->transform();
    // An object with a body is moved through that body, and the return keeps its transform from
    // being set as well. The transform is written directly only when there is no body.
    if (auto* body = moved.object->GetComponent<engine::Rigidbody>()) {
        // A placed body arrives at rest, as a respawn would put it.
        body->MovePosition(to.position());
        body->MoveRotation(to.rotation());
        body->SetVelocity({});
        body->SetAngularVelocity({});
        return Ok();
    }
    moved.object->transform().SetPosition(to.position());
    moved.object->transform().SetRotation(to.rotation());
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::SetPref(const ScenarioLine& line) {
    if (line.arg(0) != "pref") return ScriptError("write 'set pref int|float|string KEY VALUE'");
    const std::string& type = line.arg(1);
    const std::string& key = line.arg(2);
    const std::string& value = line.arg(3);
    auto& prefs = engine::PrefsStore::Get();
    // A string is stored as the word stands, so 12 stays text here. The numeric types are parsed
    // first, and the store is left alone when the value does not fit the type.
    if (type == "string") {
        prefs.SetString(key, value);
        return Ok();
    }
    if (type == "int") {
        const auto number = ParseAs<int>(value);
        if (!number) return ScriptError("'" + value + "' is not an int");
        prefs.SetInt(key, *number);
        return Ok();
    }
    if (type == "float") {
        const auto number = ParseAs<float>(value);
        if (!number) return ScriptError("'" + value + "' is not a float");
        prefs.SetFloat(key, *number);
        return Ok();
    }
    return ScriptError("pref type must be int, float or string");
}

ScenarioRunner::Status ScenarioRunner::Device(const ScenarioLine& line) {
    const auto megabytes = ParseAs<int>(line.arg(1));
    // Both words are judged together, so a wrong name and a bad number get the same answer. 0 is
    // accepted and passed on as it is.
    if (line.arg(0) != "memory" || !megabytes || *megabytes < 0) return ScriptError("write 'device memory MB'");
    engine::Device::Get().OverrideSystemMemory(*megabytes);
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::Network(const ScenarioLine& line) {
    const std::string& state = line.arg(0);
    if (state != "online" && state != "offline") return ScriptError("write 'network online' or 'network offline'");
    engine::Device::Get().SetReachability(state == "online" ? engine::NetworkReachability::ReachableViaLocalArea
                                                            : engine::NetworkReachability::NotReachable);
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::App(const ScenarioLine& line) {
    const std::string& state = line.arg(0);
    if (state != "background" && state != "foreground")
        return ScriptError("write 'app background' or 'app foreground'");
    engine::Application::Get().SetInBackground(state == "background");
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::Ads(const ScenarioLine& line) {
    auto& ads = engine::AdMediation::Get();
    const std::string& what = line.arg(0);
    // Each form is matched by its word and its count together, since the parser allows 1 to 3
    // words. A known word with the wrong count falls through to the usage message at the end.
    if (what == "finish" && line.argCount() == 1) {
        ads.FinishShowing();
        return Ok();
    }
    if (what == "outcome" && line.argCount() == 2) {
        static const std::map<std::string, engine::AdOutcome, std::less<>> outcomes = {
            {"reward", engine::AdOutcome::Reward},
            {"noreward", engine::AdOutcome::NoReward},
            {"hold", engine::AdOutcome::Hold}};
        const auto it = outcomes.find(line.arg(1));
        if (it == outcomes.end()) return ScriptError("write 'ads outcome reward|noreward|hold'");
        ads.SetOutcome(it->second);
        return Ok();
    }
    if (what == "latency" && line.argCount() == 2) {
        const auto frames = FramesOf(line.arg(1));
        if (!frames) return ScriptError(NotADuration(line.arg(1)));
        // The duration went through whole frames and now turns back into seconds, so the latency
        // is a multiple of the frame step: 100ms is 6 frames and 0.1 s, while 10ms becomes 1
        // frame, about 0.017 s.
        ads.SetLoadSeconds(static_cast<double>(*frames) / kFramesPerSecond);
        return Ok();
    }
    if (what == "fill" && line.argCount() == 3 && (line.arg(2) == "on" || line.arg(2) == "off")) {
        // The condition above has let through on and off alone, so false means off and not a
        // misspelt word.
        const bool on = line.arg(2) == "on";
        // Taken before the lookup of a kind, as "all" addresses every kind at once.
        if (line.arg(1) == "all") {
            ads.SetFillAll(on);
            return Ok();
        }
        const auto kind = engine::AdKindFromName(line.arg(1));
        if (!kind) return ScriptError("unknown ad kind '" + line.arg(1) + "'");
        ads.SetFill(*kind, on);
        return Ok();
    }
    return ScriptError(
        "write 'ads fill KIND on|off', 'ads outcome reward|noreward|hold', 'ads latency DURATION' or 'ads finish'");
}

ScenarioRunner::Status ScenarioRunner::Expect(const ScenarioLine& line) {
    // Takes the words after expect. The same events_ goes to "wait until", so both work on one
    // record of events that lasts from line to line.
    const Expectation expectation({line.words.begin() + 1, line.words.end()}, &events_);
    const auto result = expectation.Check();
    // A false expectation and one that cannot be checked give different codes, so a caller can
    // tell a game that misbehaves from a script that is wrong.
    switch (result.outcome) {
        case Expectation::Outcome::Held: return Ok();
        case Expectation::Outcome::Failed: return {kExpectFailed, "expectation failed; found " + result.detail};
        case Expectation::Outcome::Error: return ScriptError(result.detail);
    }
    return Ok();
}

ScenarioRunner::Status ScenarioRunner::Clear(const ScenarioLine& line) {
    if (line.arg(0) == "log") {
        engine::Log::Get().Clear();
        return Ok();
    }
    if (line.arg(0) == "events") {
        events_.Clear();
        return Ok();
    }
    return ScriptError("write 'clear events' or 'clear log'");
}

ScenarioRunner::Status ScenarioRunner::Dump(const ScenarioLine& line) {
    const std::string& what = line.arg(0);
    if (what == "prefs") {
        const auto& prefs = engine::PrefsStore::Get();
        for (const auto& key : prefs.Keys()) {
            // The stored type picks the getter, so a value is printed as what it is; the line
            // begins with the type, as the words after "set pref" do.
            const auto type = prefs.TypeOf(key);
            if (type == engine::PrefType::Int) out_ << fmt::format("int {} {}\n", key, prefs.GetInt(key));
            if (type == engine::PrefType::Float) out_ << fmt::format("float {} {:g}\n", key, prefs.GetFloat(key));
            if (type == engine::PrefType::String) out_ << fmt::format("string {} \"{}\"\n", key, prefs.GetString(key));
        }
        return Ok();
    }
    if (what == "tree") {
        for (auto* scene : engine::SceneManager::Get().loadedScenes()) {
            out_ << "scene " << scene->name() << '\n';
            for (const auto* root : scene->roots()) DumpTree(out_, *root, 1);
        }
        return Ok();
    }
    if (what == "values") {
        // The getters run now, so the list shows the values of this moment and not those at
        // registration.
        for (const auto& [name, getter] : engine::Inspector::Get().all())
            out_ << name << " = " << engine::Inspector::ToString(getter()) << '\n';
        return Ok();
    }
    if (what == "events") {
        const auto all = events_.All();
        // Entries below read() are marked as found: with read() at 2, the first two carry the mark
        // and the rest do not.
        for (std::size_t i = 0; i < all.size(); ++i)
            out_ << fmt::format("{}{} \"{}\"\n", i < events_.read() ? "  (found) " : "  ", all[i].kind, all[i].name);
        return Ok();
    }
    return ScriptError("write 'dump prefs', 'dump tree', 'dump values' or 'dump events'");
}

ScenarioRunner::Status ScenarioRunner::Screenshot(const ScenarioLine& line) {
    if (line.argCount() != 1 || !line.arg(0).ends_with(".png")) return ScriptError("write 'screenshot FILE.png'");
    // The hook is optional. The runner Monkey builds sets none, so there this line ends as not
    // available.
    if (!hooks_.screenshot) return ScriptError(NotAvailable("screenshot"));
    // The script's file name is resolved against the data folder, and the line fails when no path
    // inside it comes back. The hook is given the resolved path, not the word from the script.
    const auto file = InsideFolder(engine::Application::Get().persistentDataPath(), line.arg(0));
    if (!file) return ScriptError("the screenshot must lie inside the data folder");
    std::string error;
    if (!hooks_.screenshot(file->string(), error)) return ScriptError("cannot save " + line.arg(0) + ": " + error);
    return Ok();
}

}  // namespace app
