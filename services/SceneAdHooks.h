#pragma once

#include <functional>
#include <vector>

#include "services/RewardRow.h"

namespace services {

// What a scene's controller tells the ad service about its scene: the
// rewarded-ad table, in the order its rows are tried, and whether one of its
// panels that wants the MREC back is open (for the follow-up of an app-open
// ad). An empty panel check counts as no panel open.
struct SceneAdHooks {
    std::vector<RewardRow> rewardRows;
    std::function<bool()> mrecPanelUp;
};

}  // namespace services
