#pragma once

#include "engine/core/Component.h"

namespace utilities {

// Sits on the driving intro; the intro's last moment calls endAnimation,
// which hands over to play as the skip button does.
class animstop : public engine::Component {
public:
    void endAnimation();
};

}  // namespace utilities
