#pragma once

#include <optional>
#include <string>

namespace app {

// What must hold after every frame of any play: "cash" never below 0,
// "levels" and "levels2" never falling, "levels2" never past the last
// driving level, exactly one scene of the build list running with at most one
// level controller. (A call into a destroyed object is the sanitizer build's
// to catch: it aborts on the use after free.)
class Invariants {
public:
    static constexpr int kLastDrivingLevel = 19;

    // The first broken rule, or nullopt. Remembers the progress seen, so the
    // next check can tell whether it fell.
    std::optional<std::string> Check();

private:
    int levels_ = 0;
    int levels2_ = 0;
};

}  // namespace app
