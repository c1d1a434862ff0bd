#pragma once

#include <functional>
#include <string>

namespace engine {

// What the ad SDK tells the game about one ad kind. Every callback runs on
// the main thread; an empty one is skipped. A callback may call back into
// AdMediation (a hidden callback typically requests the next load).
struct AdCallbacks {
    using UnitEvent = std::function<void(const std::string& unitId)>;
    using UnitError = std::function<void(const std::string& unitId, const std::string& error)>;
    using Reward = std::function<void(const std::string& unitId, const std::string& rewardLabel, int rewardAmount)>;

    UnitEvent loaded;
    UnitEvent clicked;
    UnitEvent displayed;
    UnitEvent hidden;
    UnitEvent expanded;
    UnitEvent collapsed;
    UnitEvent revenuePaid;
    UnitError loadFailed;
    UnitError displayFailed;
    Reward receivedReward;
};

}  // namespace engine
