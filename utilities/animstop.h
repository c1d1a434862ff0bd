#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace utilities {

// Sits on the driving intro; the intro's last moment calls endAnimation,
// which hands over to play as the skip button does.
class animstop : public engine::Component {
public:
    // What the skip button does; set by the driving scene's builder.
    std::function<void()> skipAnimation;

    void endAnimation();
};

}  // namespace utilities
