#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// One count shared by both analytics stand-ins, so a reader can put the
// events of the two in the order they were sent.
inline std::uint64_t NextAnalyticsOrder() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace engine
