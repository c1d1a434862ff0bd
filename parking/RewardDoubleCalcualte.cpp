/*
 * Shows a base reward of 50 and multiples of it; Awake must run before RewardEarner, since the
 * base is 0 until then.
 */
#include "parking/RewardDoubleCalcualte.h"

#include <string>

#include "shell/Coins.h"

namespace parking {

void RewardDoubleCalcualte::Awake() {
    defaultReward = kDefaultReward;
    if (rewardText) rewardText->text = std::to_string(defaultReward);
}

void RewardDoubleCalcualte::RewardEarner(int multiplier) {
    earnedReward = shell::Coins::Product(defaultReward, multiplier);
    if (rewardText) rewardText->text = std::to_string(earnedReward);
}

}  // namespace parking
