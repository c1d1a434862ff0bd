/*
 * Turns script text into numbered commands, and a command back into text. Parse cuts the script at
 * its newlines, has Split break each line into words and has Check hold them against the table of
 * commands. It stops at the first bad line and returns the error together with the lines read
 * before it. Apart from the command itself, words are judged here by their count; what they mean
 * is left to the runner.
 */
#include "app/ScenarioParser.h"

#include <fmt/format.h>

#include <map>

namespace app {
namespace {

// Both ends are allowed counts, and the command itself is not counted.
struct Arity {
    std::size_t min;
    std::size_t max;
};

// Words after the command; sub-forms are checked when the line runs.
const std::map<std::string, Arity, std::less<>>& Commands() {
    // A new command needs an entry here and a handler in ScenarioRunner::Execute. Without the
    // entry the script does not parse; without the handler the line fails when it runs.
    static const std::map<std::string, Arity, std::less<>> commands = {
        {"wait", {1, 10}},  {"tap", {1, 1}},     {"press", {1, 1}},      {"slide", {2, 2}}, {"touch", {1, 5}},
        {"swipe", {4, 5}},  {"key", {2, 2}},     {"hold", {2, 2}},       {"place", {3, 3}}, {"set", {4, 4}},
        {"device", {2, 2}}, {"network", {1, 1}}, {"app", {1, 1}},        {"ads", {1, 3}},   {"expect", {1, 4}},
        {"clear", {1, 1}},  {"dump", {1, 1}},    {"screenshot", {1, 1}},
    };
    return commands;
}

// The line must hold at least one word, since command() takes the front one; Parse skips empty
// lines before it calls this.
std::optional<ParseError> Check(const ScenarioLine& line) {
    const auto it = Commands().find(line.command());
    if (it == Commands().end()) return ParseError{line.number, fmt::format("unknown command '{}'", line.command())};
    const Arity arity = it->second;
    if (line.argCount() < arity.min || line.argCount() > arity.max)
        return ParseError{line.number, fmt::format("'{}' takes {} to {} words, found {}", line.command(), arity.min,
                                                   arity.max, line.argCount())};
    return std::nullopt;
}

}  // namespace

std::string ScenarioLine::text() const {
    std::string joined;
    for (const auto& word : words) {
        if (!joined.empty()) joined += ' ';
        // Quotes go round a word that holds a space and round an empty one, which would otherwise
        // vanish from the text.
        joined += word.find(' ') == std::string::npos && !word.empty() ? word : "\"" + word + "\"";
    }
    return joined;
}

std::optional<std::vector<std::string>> ScenarioParser::Split(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        // A carriage return counts as a blank, so a script with Windows line ends gives the same
        // words.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        // A bare word runs to the next blank. A quote in its middle is an ordinary character, so
        // a"b is one word.
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
            words.push_back(std::move(word));
            continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            // A backslash escapes a quote or another backslash and otherwise stays in the word: \n
            // is kept as two characters.
            if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                word += line[i++];
                continue;
            }
            word += c;
        }
        if (!closed) return std::nullopt;
        // The closing quote ends the word at once, so "a"b gives the two words a and b. An empty
        // pair of quotes counts as an empty word.
        words.push_back(std::move(word));
    }
    return words;
}

ScenarioParser::Result ScenarioParser::Parse(std::string_view script) {
    Result result;
    int number = 0;
    std::size_t start = 0;
    // The end is included so that the text after the last newline is read too, even when it is
    // empty. For a script of 3 characters with its newline at 1, end is 1 and then 3, start
    // becomes 2 and then 4, and the loop stops.
    while (start <= script.size()) {
        // When no newline is left, find gives npos, the largest value, and min turns it into the
        // end of the script.
        const std::size_t end = std::min(script.find('\n', start), script.size());
        const std::string_view raw = script.substr(start, end - start);
        start = end + 1;
        ++number;
        auto words = Split(raw);
        if (!words) {
            result.error = ParseError{number, "a quoted word is not closed"};
            return result;
        }
        // The words are split before a comment is recognised, so a quote that opens a word in a #
        // line has to be closed as well. Skipped lines still count in number, which keeps the
        // error lines true to the file.
        if (words->empty() || words->front().starts_with('#')) continue;
        ScenarioLine line{number, std::move(*words)};
        if (auto error = Check(line)) {
            result.error = std::move(error);
            return result;
        }
        result.lines.push_back(std::move(line));
    }
    return result;
}

}  // namespace app
