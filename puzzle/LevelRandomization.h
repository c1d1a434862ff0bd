#pragma once

#include <cstdint>
#include <vector>

namespace puzzle {

// The stored level order: entry i is the position in the scene's own list of
// the level played i-th.
struct LevelRandomization {
    std::vector<std::int32_t> order;

    static LevelRandomization Identity(int count);
};

}  // namespace puzzle
