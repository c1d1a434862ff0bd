/*
 * Turns input callbacks into scenario lines stamped with the number of frames finished so far. The
 * constructor registers the object with the input and ad singletons, which then call it until the
 * destructor unregisters it. EndFrame advances the count, drops lines that are too old and checks
 * the invariants. Scenario rebuilds the waits from the gaps between stamps, so entries must stay
 * in frame order.
 */
#include "app/FlightRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdMediation.h"

namespace app {

FlightRecorder::FlightRecorder(std::uint32_t seed, long keepFrames) : seed_(seed), keepFrames_(keepFrames) {
    engine::Input::Get().SetListener(this);
    engine::AdMediation::Get().SetControlListener(this);
}

FlightRecorder::~FlightRecorder() {
    engine::AdMediation::Get().SetControlListener(nullptr);
    engine::Input::Get().SetListener(nullptr);
}

void FlightRecorder::Add(std::string line) { entries_.push_back({frame_, std::move(line)}); }

// Only the first finger: the scenario language has one pointer.
void FlightRecorder::OnTouch(int fingerId, engine::Vector2 position, engine::TouchPhase phase) {
    if (fingerId != engine::Input::kMouseFinger) return;
    // Whole pixels keep the lines short; replayed touches can differ from the real ones by up to
    // half a pixel.
    const auto at = fmt::format("{:g} {:g}", std::round(position.x), std::round(position.y));
    if (phase == engine::TouchPhase::Began) Add("touch down " + at);
    if (phase == engine::TouchPhase::Moved) Add("touch move " + at);
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) Add("touch up");
}

void FlightRecorder::OnKey(engine::Key key, bool down) {
    const auto name = engine::Input::NameOf(key);
    // A key without a name has no word in a scenario, so it is left out.
    if (!name.empty()) Add(fmt::format("key {} {}", down ? "down" : "up", name));
}

// The scenario's own words for it (ScenarioRunner's "ads" lines).
void FlightRecorder::OnOutcome(engine::AdOutcome outcome) {
    switch (outcome) {
        case engine::AdOutcome::Reward: return Add("ads outcome reward");
        case engine::AdOutcome::NoReward: return Add("ads outcome noreward");
        case engine::AdOutcome::Hold: return Add("ads outcome hold");
    }
}

void FlightRecorder::OnFinishShowing() { Add("ads finish"); }

void FlightRecorder::EndFrame() {
    ++frame_;
    if (keepFrames_ != kWholeSession)
        while (!entries_.empty() && entries_.front().frame < frame_ - keepFrames_) entries_.pop_front();
    Watch();
}

void FlightRecorder::Watch() {
    if (invariantBroken_) return;
    const auto broken = invariants_.Check();
    if (!broken) return;
    // Set before writing, and never cleared: a broken invariant would otherwise rewrite the file
    // and log a line on each later frame.
    invariantBroken_ = true;
    const auto file = engine::Application::Get().persistentDataPath() / kInvariantFile;
    WriteTo(file);
    engine::Log::Tagged("Invariants", fmt::format("broken: {}; the recent input is in {}", *broken, file.string()));
}

std::string FlightRecorder::Scenario() const {
    std::string text = fmt::format("# Recorded input. Replay: busline --headless --fresh --seed {} --script FILE\n",
                                   seed_);
    // The same cutoff as in EndFrame, so the first wait counts from the oldest kept frame. After
    // 4000 frames with 3600 kept it is 400, and a key pressed at 450 comes after "wait 50f".
    long at = keepFrames_ == kWholeSession ? 0 : std::max(0L, frame_ - keepFrames_);
    if (at > 0) text += fmt::format("# (the first {} frames were not kept)\n", at);
    for (const auto& entry : entries_) {
        if (entry.frame > at) text += fmt::format("wait {}f\n", entry.frame - at);
        at = entry.frame;
        text += entry.line + '\n';
    }
    // The quiet frames after the last input count too, so the replay runs as long as the
    // recording.
    if (frame_ > at) text += fmt::format("wait {}f\n", frame_ - at);
    return text;
}

bool FlightRecorder::WriteTo(const std::filesystem::path& file) const {
    return engine::WriteFileAtomically(file, Scenario());
}

}  // namespace app
