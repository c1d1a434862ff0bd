#pragma once

#include <string>
#include <vector>

namespace menu {

// The per-bus looks the player keeps, one entry per bus in bus order:
// whether its decal and wrap are unlocked, and the look it wears — "" for the
// paint, "decal" or "wrap". Saved whole by DataManager.
struct CarData {
    static constexpr const char* kPaintState = "";
    static constexpr const char* kDecalState = "decal";
    static constexpr const char* kWrapState = "wrap";

    std::vector<bool> car_decal;
    std::vector<bool> car_wrap;
    std::vector<std::string> car_state;

    // A fresh install's record: every look locked, every bus in its paint.
    static CarData Initial(std::size_t buses);

    bool operator==(const CarData&) const = default;
};

}  // namespace menu
