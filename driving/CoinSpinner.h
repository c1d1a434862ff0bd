#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace driving {

// Spins every road coin's look about its upright axis at `speed` degrees per
// second of game time. The coins all spin alike, so one turn a frame, written
// to each look, serves them all rather than a spinner per coin.
class CoinSpinner : public engine::Component {
public:
    float speed = 0;

    // A look joins at the turn the others have reached.
    void Add(engine::Transform& look);
    void Update() override;

private:
    engine::Quaternion turned_;
    std::vector<engine::Ref<engine::Transform>> looks_;
};

}  // namespace driving
