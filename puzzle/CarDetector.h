#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace puzzle {

class PlayerMove;

// A trigger at the lot's edge: a car entering it leaves physics and joins the
// road path at point waypointNum.
class CarDetector : public engine::Component {
public:
    int waypointNum = 0;
    engine::Ref<PlayerMove> player;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace puzzle
