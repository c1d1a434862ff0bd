/*
 * Turns text into a double by first refusing what strtod would let through, then requiring strtod
 * to read to the very end.
 */
#include "app/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace app {

std::optional<double> ParseDecimal(std::string_view text) {
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    if (text.find_first_of("xX") != std::string_view::npos) return std::nullopt;
    const std::string whole(text);
    char* end = nullptr;
    // strtod does not reset errno on success, so an old ERANGE would look like a failure.
    errno = 0;
    const double value = std::strtod(whole.c_str(), &end);
    // "1.5s" stops at the s, short of the end, and gives nothing.
    if (end != whole.c_str() + whole.size() || errno == ERANGE) return std::nullopt;
    return value;
}

}  // namespace app
