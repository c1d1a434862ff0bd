#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace driving {

// Switches a lamp of the bus model on and off: it sits on an object of its
// own under the lamp part, and while that object is active the part's
// material glows. So a lamp is lit by activating an object, as the bus's
// behaviours do, and the lamp itself stays in sight when unlit.
class LampLight : public engine::Component {
public:
    engine::Color glow;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Light(engine::Color emission);
};

}  // namespace driving
