#pragma once

#include "engine/core/Component.h"

namespace driving {

// The bus's headlamps burn from the model's own glow, day and night. The
// check it runs every second has nothing to follow yet.
class headLights : public engine::Component {
public:
    static constexpr float kFirstCheckSeconds = 0.1f;
    static constexpr float kCheckSeconds = 1;

    void Start() override;

private:
    static void Check();
};

}  // namespace driving
