#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace driving {

// A junction's traffic light: red, yellow, green, red… 5 s each on game
// time, from red at play start (the lamps keep the scene's look for the
// first 5 s). The bus leaving the junction zone on red is told it ran the
// light; on yellow or green that it followed it. Every passage is judged.
class TrafficSignal : public engine::Component {
public:
    static constexpr float kPhaseSeconds = 5;
    static constexpr const char* kFollowed = "You Successfully followed the Signal.";
    static constexpr const char* kRan = "You did not followed the Signal.";

    engine::Ref<engine::Text> texttype;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<engine::GameObject> Green;
    engine::Ref<engine::GameObject> Yellow;
    bool IsGreen = false;
    bool IsRed = false;
    bool IsYellow = false;
    // Extra red before the first change. Lights of a junction's crossing arms
    // start one phase apart, so they never show green together.
    float startDelay = 0;

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;

    // Game seconds until the phase shown now changes, and until green shows
    // (0 while it does): traffic times its way across the junction by them.
    float SecondsLeft() const;
    float SecondsToGreen() const;

private:
    engine::Routine Cycle();
    void NextPhase();

    double phaseStarted_ = 0;
    float phaseLength_ = kPhaseSeconds;
};

}  // namespace driving
