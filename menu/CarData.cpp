/*
 * Builds a starting record whose three lists have one entry per bus.
 */
#include "menu/CarData.h"

namespace menu {

CarData CarData::Initial(std::size_t buses) {
    return {std::vector<bool>(buses, false), std::vector<bool>(buses, false),
            std::vector<std::string>(buses, kPaintState)};
}

}  // namespace menu
