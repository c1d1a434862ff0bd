/*
 * Clamps the 64-bit length before narrowing it to int, so -5 becomes 0 and a huge value becomes
 * the largest int.
 */
#include "utilities/My_Vibration.h"

#include <algorithm>
#include <limits>

#include "engine/core/Device.h"

namespace utilities {

void My_Vibration::Vibrate_It(std::int64_t strength) {
    const std::int64_t longest = std::numeric_limits<int>::max();
    engine::Device::Get().Vibrate(static_cast<int>(std::clamp<std::int64_t>(strength, 0, longest)));
}

}  // namespace utilities
