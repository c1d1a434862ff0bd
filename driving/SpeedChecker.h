#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace driving {

// A speed check at a zone's entry: the bus's speed as it enters, against
// the zone's limit. Judged once; then the zone's trigger goes off.
class SpeedChecker : public engine::Component {
public:
    // A speed the readout shows as the limit is at the limit.
    static constexpr float kReadoutTolerance = 0.01f;  // km/h

    float Speed = 0;  // the limit, km/h
    engine::Ref<engine::Text> Message;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace driving
