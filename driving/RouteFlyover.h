#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace driving {

// The driving intro: the camera it sits on flies along the route's first
// leg, high and looking ahead, and at the end hands over to play as the
// skip button would.
class RouteFlyover : public engine::Component {
public:
    static constexpr float kDefaultSeconds = 5;
    static constexpr float kHeight = 25;
    static constexpr float kLookAhead = 30;

    std::vector<engine::Vector3> waypoints;
    float seconds = kDefaultSeconds;

    void LateUpdate() override;

private:
    engine::Vector3 At(float distance) const;
    float Length() const;
    float elapsed_ = 0;
};

}  // namespace driving
