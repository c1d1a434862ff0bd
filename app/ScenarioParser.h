#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScenarioLine.h"

namespace app {

struct ParseError {
    int line;
    std::string message;
};

// Splits a scenario script into commands. Blank lines and lines starting with
// '#' are skipped; words are separated by spaces, a word in double quotes may
// hold spaces (\" and \\ escape inside). Unknown commands and wrong word
// counts are errors naming their line.
class ScenarioParser {
public:
    struct Result {
        std::vector<ScenarioLine> lines;
        std::optional<ParseError> error;
    };

    static Result Parse(std::string_view script);
    // Words of one line; nullopt when a quote is left open.
    static std::optional<std::vector<std::string>> Split(std::string_view line);
};

}  // namespace app
