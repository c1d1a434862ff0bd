#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace driving {

// A stop sign's zone: the bus must come down to 1 km/h inside it. Judged
// once, at the first stop or on leaving without one; then the zone's
// trigger goes off.
class StopChecker : public engine::Component {
public:
    static constexpr float kStoppedKmh = 1.0f;
    static constexpr float kReadoutTolerance = 0.01f;  // km/h

    engine::Ref<engine::Text> texttype;
    bool IsStopped = false;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Judge(const char* sentence);
};

}  // namespace driving
