#pragma once

#include <cstdint>

// Counts the allocations made while counting is on: through operator new (the
// game's and the engine's code) and through Bullet's allocator, apart.
namespace counting_allocator {

struct Counts {
    std::uint64_t program = 0;
    std::uint64_t bullet = 0;
};

void Start();
// Allocations since Start.
Counts Stop();

}  // namespace counting_allocator
