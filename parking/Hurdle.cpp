/*
 * Turns a hurdle's kind into the sentence a failure shows, by an exact, case-sensitive search of a
 * small table; an empty or unlisted kind such as "Cone" gets kUnknownReason.
 */
#include "parking/Hurdle.h"

#include <array>
#include <utility>

namespace parking {

const char* Hurdle::FailReason(const std::string& kind) {
    static constexpr std::array<std::pair<const char*, const char*>, 5> kReasons{{
        {"cone", "You crashed into a cone!"},
        {"barrier", "You crashed into a barrier!"},
        {"pillar", "You crashed into a pillar!"},
        {"car", "You crashed into a parked car!"},
        {"kerb", "You drove onto a kerb!"},
    }};
    for (const auto& [name, reason] : kReasons)
        if (kind == name) return reason;
    return kUnknownReason;
}

}  // namespace parking
