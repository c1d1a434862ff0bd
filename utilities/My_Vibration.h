#pragma once

#include <cstdint>

namespace utilities {

// The phone's vibration, for `strength` milliseconds (the desktop only records it).
class My_Vibration {
public:
    static void Vibrate_It(std::int64_t strength);
};

}  // namespace utilities
