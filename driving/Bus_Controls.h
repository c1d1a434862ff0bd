#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace driving {

// On the driving bus: keeps its fuel use in step with its speed (checked
// once a second of game time) and holds the indicator state the HUD's
// left, right and hazard buttons toggle, blinking the lit sides' lamps with
// a tick at every change.
class Bus_Controls : public engine::Component {
public:
    static constexpr float kFuelCheckSeconds = 1;
    static constexpr float kFuelFromKmh = 10;      // at or below, the rate is left alone
    static constexpr float kKmhPerFuelUnit = 250;  // rate = speed / this
    static constexpr float kBlinkSeconds = 0.4f;   // each half of a flash

    bool IsLeft = false;
    bool IsRight = false;
    // The lamps' light objects (active = lit) and the tick.
    engine::Ref<engine::GameObject> leftLamp;
    engine::Ref<engine::GameObject> rightLamp;
    engine::Ref<engine::AudioSource> tick;
    std::shared_ptr<engine::AudioClip> tickClip;

    void Awake() override;
    void Start() override;

    void LeftIndecator();
    void RightIndecator();
    void HazardLights();

private:
    engine::Routine FuelRate();
    void Blink();

    bool flashOn_ = false;
};

}  // namespace driving
