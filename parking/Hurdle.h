#pragma once

#include <string>

#include "engine/core/Component.h"

namespace parking {

// What a hurdle of the level is ("cone", "barrier", "pillar", "car",
// "kerb"), so a failure on it can say what the bus hit.
class Hurdle : public engine::Component {
public:
    static constexpr const char* kUnknownReason = "You crashed into an obstacle!";

    std::string kind;

    // The failure panel's sentence for touching a hurdle of `kind`.
    static const char* FailReason(const std::string& kind);
};

}  // namespace parking
