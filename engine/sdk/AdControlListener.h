#pragma once

namespace engine {

enum class AdOutcome;

// Told how the full-screen ads are made to end as it happens (the window's
// card: its close button, its reward timer; a script's ads lines), so a
// recording of the session can end them the same way on replay.
class AdControlListener {
public:
    virtual ~AdControlListener() = default;
    virtual void OnOutcome(AdOutcome outcome) = 0;
    // An ad on screen was closed now.
    virtual void OnFinishShowing() = 0;
};

}  // namespace engine
