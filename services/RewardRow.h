#pragma once

#include <functional>

namespace services {

// One row of a scene's rewarded-ad table: when `applies` holds, `pay` runs
// and no later row of the table is looked at.
struct RewardRow {
    std::function<bool()> applies;
    std::function<void()> pay;
};

}  // namespace services
