/*
 * Loads a script whole and runs it only when every line has parsed, so a mistake far down the file
 * is reported before the first command touches the game.
 */
#include "app/ScenarioFile.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ScenarioParser.h"

namespace app {

int RunScenarioFile(GameSession& game, const std::filesystem::path& path, std::ostream& out, ScenarioHooks hooks) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "cannot read script " << path.string() << '\n';
        return ScenarioRunner::kScriptError;
    }
    std::stringstream text;
    // An empty file leaves the text empty, which parses to no lines and passes.
    text << file.rdbuf();
    const auto parsed = ScenarioParser::Parse(text.str());
    if (parsed.error) {
        out << path.string() << ": line " << parsed.error->line << ": " << parsed.error->message << '\n';
        return ScenarioRunner::kScriptError;
    }
    return ScenarioRunner(game, out, std::move(hooks)).Run(parsed.lines);
}

}  // namespace app
