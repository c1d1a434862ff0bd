#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace parking {

// A reward-multiplier caption: the default reward times the multiplier a
// scene event passes.
class RewardDoubleCalcualte : public engine::Component {
public:
    static constexpr int kDefaultReward = 50;

    int defaultReward = 0;
    int earnedReward = 0;
    engine::Ref<engine::Text> rewardText;

    void Awake() override;
    void RewardEarner(int multiplier);
};

}  // namespace parking
