#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace parking {

// The finish bay: the first Player collider to enter while the level runs
// ends it in success; the top view turns and the confetti goes off, and
// OnComplete follows 3 s of scaled time later.
class FinishPoint : public engine::Component {
public:
    static constexpr double kTopViewDelaySeconds = 0.5;
    static constexpr double kSecondConfettiSeconds = 1.0;
    static constexpr double kCompleteDelaySeconds = 1.5;
    static constexpr float kTopViewTurnDegrees = 90;
    static constexpr float kTopViewTurnSeconds = 2;

    std::vector<engine::Ref<engine::GameObject>> confettiObject;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Completion();
    void TurnTopView();

    float topViewAngle_ = 0;
};

}  // namespace parking
