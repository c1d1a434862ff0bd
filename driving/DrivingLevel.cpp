/*
 * Converts point kinds to text names and back through one table, so the two directions cannot
 * disagree. A new kind needs a row here, or it is written as an empty name and cannot be read
 * back.
 */
#include "driving/DrivingLevel.h"

#include <array>
#include <utility>

namespace driving {
namespace {

constexpr std::array<std::pair<PointKind, const char*>, 6> kNames{{
    {PointKind::Pick, "pick"},
    {PointKind::Sitting, "sitting"},
    {PointKind::Check, "check"},
    {PointKind::Drop, "drop"},
    {PointKind::LastDrop, "lastDrop"},
    {PointKind::Final, "final"},
}};

}  // namespace

const char* PointKindName(PointKind kind) {
    for (const auto& [k, name] : kNames)
        if (k == kind) return name;
    return "";
}

// Case matters, and `kind` keeps its old value when nothing matches.
bool PointKindFromName(const std::string& name, PointKind& kind) {
    for (const auto& [k, n] : kNames)
        if (name == n) {
            kind = k;
            return true;
        }
    return false;
}

bool IsStop(PointKind kind) { return kind != PointKind::Check; }

}  // namespace driving
