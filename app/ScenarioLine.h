#pragma once

#include <string>
#include <vector>

namespace app {

// One command of a scenario script: its 1-based line number and its words,
// quoted words already unquoted.
struct ScenarioLine {
    int number = 0;
    std::vector<std::string> words;

    const std::string& command() const { return words.front(); }
    std::size_t argCount() const { return words.size() - 1; }
    const std::string& arg(std::size_t i) const { return words.at(i + 1); }
    std::string text() const;
};

}  // namespace app
