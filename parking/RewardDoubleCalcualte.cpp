#include "parking/RewardDoubleCalcualte.h"

#include <string>

namespace parking {

void RewardDoubleCalcualte::Awake() {
    defaultReward = kDefaultReward;
    if (rewardText) rewardText->text = std::to_string(defaultReward);
}

void RewardDoubleCalcualte::RewardEarner(int multiplier) {
    earnedReward = multiplier * defaultReward;
    if (rewardText) rewardText->text = std::to_string(earnedReward);
}

}  // namespace parking
