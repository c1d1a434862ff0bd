/*
 * Reads the machine's memory size once at construction, falling back to a fixed figure, and
 * records vibration requests before passing them to the hook, if one is set.
 */
#include "engine/core/Device.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kMemInfo = "/proc/meminfo";
constexpr long kKilobytesPerMegabyte = 1024;

std::optional<int> ReadMemTotalMb() {
    std::ifstream in(kMemInfo);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string label;
        long kilobytes = 0;
        // The first positive MemTotal entry wins, and division rounds down: 16384000 kB gives
        // 16000 MB.
        if (fields >> label >> kilobytes && label == "MemTotal:" && kilobytes > 0)
            return static_cast<int>(kilobytes / kKilobytesPerMegabyte);
    }
    return std::nullopt;
}

}  // namespace

Device::Device() {
    const auto megabytes = ReadMemTotalMb();
    systemMemoryMb_ = megabytes.value_or(kFallbackMemoryMb);
    // A Device may be built with no engine present, and then the fallback is taken without a log
    // line.
    if (!megabytes && Engine::Exists())
        Log::Tagged("Device",
                    fmt::format("cannot read the memory size from {}; assuming {} MB", kMemInfo, kFallbackMemoryMb));
}

Device& Device::Get() { return Engine::Current().device(); }

void Device::Vibrate(int milliseconds) {
    vibrations_.push_back(milliseconds);
    if (vibrateHook) vibrateHook(milliseconds);
}

}  // namespace engine
