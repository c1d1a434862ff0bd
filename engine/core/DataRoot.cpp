#include "engine/core/DataRoot.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A folder holds the data when it holds this file. Built on first use: the
// folder may be asked for while other files' statics are being set up.
const fs::path& Marker() {
    static const fs::path marker = fs::path("assets") / "buses.json";
    return marker;
}

bool HoldsData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / Marker(), ec);
}

bool Inside(const fs::path& file, const fs::path& folder) {
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

fs::path RunningExecutable() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

}  // namespace

fs::path DataRoot::FindFor(const fs::path& executable) {
    std::error_code ec;
    const fs::path exe = fs::weakly_canonical(executable, ec);
    fs::path folder = exe.parent_path();
    const std::array<fs::path, 2> installed = {folder, (folder / BUSLINE_DATA_FROM_BIN).lexically_normal()};
    for (const auto& candidate : installed)
        if (HoldsData(candidate)) return candidate;
    const fs::path build = fs::weakly_canonical(BUSLINE_BUILD_DIR, ec);
    if (Inside(exe, build) && HoldsData(BUSLINE_SOURCE_DIR)) return BUSLINE_SOURCE_DIR;
    return folder;
}

const fs::path& DataRoot::Folder() {
    static const fs::path folder = FindFor(RunningExecutable());
    return folder;
}

}  // namespace engine
