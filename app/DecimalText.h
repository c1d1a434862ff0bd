#pragma once

#include <optional>
#include <string_view>

namespace app {

// The whole text as a decimal number, read as std::from_chars reads one (no
// leading space or plus sign, no hexadecimal; "nan" and "inf" are numbers),
// or nothing; a value beyond a double's range is nothing too. Written on
// strtod because the browser build's C++ library reads no floating point
// with from_chars.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace app
