#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace utilities {

// A frame-rate readout refreshed every updateInterval seconds: the mean of
// time scale ÷ frame time over the interval, shown with two decimals.
class FpsCouner : public engine::Component {
public:
    static constexpr float kDefaultInterval = 0.5f;

    float updateInterval = kDefaultInterval;  // seconds
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fps = 0;
    engine::Ref<engine::Text> fps_txt;

    // A counter on the label's object that writes into it.
    static FpsCouner& ShowOn(engine::Text& label);

    void Start() override { timeleft = updateInterval; }
    void Update() override;
};

}  // namespace utilities
