#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

#include "app/Invariants.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdControlListener.h"

namespace app {

// Keeps the player's input as a scenario: touches of the first finger (the
// one that drives the UI), keys, how the full-screen ads were made to end
// (the card's close button, its reward timer), and the frames between them
// as waits. Replayed headless with --script and the recorded --seed, the
// input drives the game the same way again. Not kept: the app's focus
// (full-screen ads change it themselves, so the player's own changes cannot
// yet be told apart) and gamepad sticks.
// With a frame budget it keeps only the most recent frames (the window's
// last minute); with none, the whole session (--record).
// It also checks the invariants after each frame and, on the first broken
// one, logs it and writes the recent input beside the log.
class FlightRecorder : public engine::Input::Listener, public engine::AdControlListener {
public:
    static constexpr long kWholeSession = 0;
    static constexpr long kLastMinute = 60 * 60;  // frames at 60 per second
    static constexpr const char* kInvariantFile = "busline-invariant.scn";
    static constexpr const char* kCrashFile = "busline-crash.scn";

    // Listens to the running engine's input until destroyed.
    FlightRecorder(std::uint32_t seed, long keepFrames);
    ~FlightRecorder() override;
    FlightRecorder(const FlightRecorder&) = delete;
    FlightRecorder& operator=(const FlightRecorder&) = delete;

    // After each frame step.
    void EndFrame();
    std::string Scenario() const;
    bool WriteTo(const std::filesystem::path& file) const;

    void OnTouch(int fingerId, engine::Vector2 position, engine::TouchPhase phase) override;
    void OnKey(engine::Key key, bool down) override;
    void OnOutcome(engine::AdOutcome outcome) override;
    void OnFinishShowing() override;

private:
    struct Entry {
        long frame;
        std::string line;
    };
    void Add(std::string line);
    void Watch();

    std::uint32_t seed_;
    long keepFrames_;
    long frame_ = 0;
    std::deque<Entry> entries_;
    Invariants invariants_;
    bool invariantBroken_ = false;
};

}  // namespace app
