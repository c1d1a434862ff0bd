#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace driving {

// A stop without passengers: holds the bus 2 s of game time, then hands on.
class PickPoint : public engine::Component {
public:
    static constexpr double kHoldSeconds = 2;

    engine::Ref<engine::GameObject> NextPoint;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ReleaseLater();
    bool served_ = false;
};

}  // namespace driving
