#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace driving {

// What every rule zone does alike: it watches the player's bus and tells the
// driver its judgement in the notification banner. The judgement is only
// shown; it never changes coins, progress or the level's outcome.
class RuleZone {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kFollowedRule = "You Successfully followed the rule.";
    static constexpr const char* kBrokeRule = "You did not followed the rule.";

    static bool IsPlayer(const engine::Collider& other);
    // Writes the sentence into the banner's text and shows the banner.
    static void Tell(const engine::Ref<engine::Text>& banner, std::string_view sentence);
    // The speed of the bus the player drives, km/h; 0 without one.
    static float PlayerKmh();
};

}  // namespace driving
