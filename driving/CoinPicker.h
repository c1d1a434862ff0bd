#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace driving {

// One road coin: the bus touching it bursts it, pays into the level
// controller's coin box and takes it off the road.
class CoinPicker : public engine::Component {
public:
    // Plays the pick-up effect at a position: the scene's effect template.
    using EffectTemplate = std::function<void(engine::Vector3 position)>;

    EffectTemplate coin_particle;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool picked_ = false;
};

}  // namespace driving
