#include "engine/core/JsonFile.h"

namespace engine {

std::filesystem::path FindDataFile(const std::filesystem::path& relative) {
    if (std::filesystem::exists(relative)) return relative;
    return std::filesystem::path(BUSLINE_SOURCE_DIR) / relative;
}

}  // namespace engine
