#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/DataFolder.h"
#include "app/FrontEndLibrary.h"
#include "app/GameSession.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"

namespace {

struct CommandLine {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string config;
    std::uint32_t seed = 0;
    long frames = -1;
    bool fresh = false;
    bool verbose = false;
};

int RunScript(app::GameSession& game, const std::string& path, app::ScenarioHooks hooks) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "cannot read script " << path << '\n';
        return app::ScenarioRunner::kScriptError;
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto parsed = app::ScenarioParser::Parse(text.str());
    if (parsed.error) {
        std::cout << path << ": line " << parsed.error->line << ": " << parsed.error->message << '\n';
        return app::ScenarioRunner::kScriptError;
    }
    return app::ScenarioRunner(game, std::cout, std::move(hooks)).Run(parsed.lines);
}

// Screenshots are drawn by the GL renderer into its offscreen canvas, in the
// window as headless; a headless run loads the front-end at its first screenshot.
app::ScenarioHooks::Screenshooter ScreenshotHook(std::unique_ptr<app::FrontEnd>& frontEnd) {
    return [&frontEnd](const std::string& file, std::string& error) {
        if (!frontEnd) frontEnd = app::FrontEndLibrary::Load(error);
        return frontEnd && frontEnd->SaveScreenshot(file, error);
    };
}

app::GameOptions OptionsFor(const CommandLine& cli) {
    app::GameOptions options;
    options.headless = cli.headless;
    options.dataDir = cli.dataDir.empty() ? app::DefaultDataFolder() : std::filesystem::path(cli.dataDir);
    options.seed = cli.seed;
    options.logToStderr = true;
    options.verboseLog = cli.verbose;
    if (!cli.config.empty()) options.config = cli.config;
    if (cli.fresh) app::ClearGameFiles(options.dataDir);
    return options;
}

int RunWindow(const CommandLine& cli) {
    try {
        const app::GameOptions options = OptionsFor(cli);
        app::GameSession game(options);
        game.SetFrameLimit(cli.frames);
        std::string error;
        auto frontEnd = app::FrontEndLibrary::Load(error);
        if (!frontEnd) {
            std::cerr << error << '\n';
            return app::ScenarioRunner::kScriptError;
        }
        // A script decides how its ads end; a player closes them.
        frontEnd->OpenWindow(game, {cli.script.empty(), options.dataDir / "screenshots"});
        if (!cli.script.empty())
            return RunScript(game, cli.script, {[&frontEnd] { frontEnd->Frame(); }, ScreenshotHook(frontEnd)});
        while (!game.finished()) frontEnd->Frame();
        return 0;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return app::ScenarioRunner::kScriptError;
    }
}

int RunHeadless(const CommandLine& cli) {
    try {
        app::GameSession game(OptionsFor(cli));
        game.SetFrameLimit(cli.frames);
        std::unique_ptr<app::FrontEnd> frontEnd;
        if (!cli.script.empty()) return RunScript(game, cli.script, {{}, ScreenshotHook(frontEnd)});
        while (!game.finished()) game.StepFrame();
        return 0;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return app::ScenarioRunner::kScriptError;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli_app{"Busline: park, drive and puzzle with a bus"};
    CommandLine cli;
    cli_app.add_flag("--headless", cli.headless, "Run without a window, at 60 simulated frames per second");
    cli_app.add_option("--script", cli.script, "Scenario script to run")->check(CLI::ExistingFile);
    cli_app.add_option("--data-dir", cli.dataDir, "Folder for the store, save data and logs");
    cli_app.add_option("--seed", cli.seed, "Seed of the random source");
    cli_app.add_option("--config", cli.config, "Deployment settings file")->check(CLI::ExistingFile);
    cli_app.add_option("--frames", cli.frames, "End the run after this many frames")->check(CLI::PositiveNumber);
    cli_app.add_flag("--fresh", cli.fresh, "Remove the game's files from the data folder first");
    cli_app.add_flag("--verbose", cli.verbose, "Show every log line in the terminal, not only the warnings");
    CLI11_PARSE(cli_app, argc, argv);

    if (!cli.headless) return RunWindow(cli);
    if (cli.script.empty() && cli.frames < 0) {
        std::cerr << "Headless runs need --script FILE or --frames N.\n";
        return 2;
    }
    return RunHeadless(cli);
}
