#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace driving {

// On the driving bus: keeps its fuel use in step with its speed (checked
// once a second of game time) and holds the indicator state the HUD's
// left, right and hazard buttons toggle.
class Bus_Controls : public engine::Component {
public:
    static constexpr float kFuelCheckSeconds = 1;
    static constexpr float kFuelFromKmh = 10;       // at or below, the rate is left alone
    static constexpr float kKmhPerFuelUnit = 250;   // rate = speed / this

    bool IsLeft = false;
    bool IsRight = false;

    void Awake() override;

    void LeftIndecator();
    void RightIndecator();
    void HazardLights();

private:
    engine::Routine FuelRate();
};

}  // namespace driving
