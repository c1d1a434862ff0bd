#pragma once

#include <string>
#include <variant>

namespace engine {

// A stored value; the alternatives are in PrefType's order.
using PrefValue = std::variant<int, float, std::string>;

}  // namespace engine
