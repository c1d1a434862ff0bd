#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace utilities {

// Greys out a locked button's contents: 0.3 s after it is switched on (or
// asked), a button that cannot be pressed has every child image tinted
// `fade_out` and every child text tinted and emptied.
class Snister : public engine::Component {
public:
    static constexpr float kDelaySeconds = 0.3f;

    engine::Color fade_out{0.5f, 0.5f, 0.5f, 1};

    void OnEnable() override { fade_out_childs(); }
    void fade_out_childs();

private:
    engine::Routine FadeAfterDelay();
    void Fade();
};

}  // namespace utilities
