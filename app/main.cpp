#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/DataFolder.h"
#include "app/GameSession.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "frontend/AdOverlay.h"
#include "frontend/GameWindow.h"
#include "frontend/Screenshot.h"

namespace {

struct CommandLine {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string config;
    std::uint32_t seed = 0;
    long frames = -1;
    bool fresh = false;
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

// Screenshots are drawn by the GL renderer into its offscreen canvas, in the window as headless.
app::ScenarioHooks::Screenshooter ScreenshotHook(const frontend::AdOverlay& ads) {
    return [&ads](const std::string& file, std::string& error) { return frontend::Screenshot::Save(file, ads, error); };
}

app::GameOptions OptionsFor(const CommandLine& cli) {
    app::GameOptions options;
    options.headless = cli.headless;
    options.dataDir = cli.dataDir.empty() ? app::DefaultDataFolder() : std::filesystem::path(cli.dataDir);
    options.seed = cli.seed;
    options.logToStderr = true;
    if (!cli.config.empty()) options.config = cli.config;
    if (cli.fresh) app::ClearGameFiles(options.dataDir);
    return options;
}

int RunWindow(const CommandLine& cli) {
    try {
        const app::GameOptions options = OptionsFor(cli);
        app::GameSession game(options);
        game.SetFrameLimit(cli.frames);
        frontend::GameWindow::Options windowOptions;
        // A script decides how its ads end; a player closes them.
        windowOptions.drivesAds = cli.script.empty();
        windowOptions.screenshotFolder = options.dataDir / "screenshots";
        frontend::GameWindow window(game.pointer(), [&game] { game.StepFrame(); }, windowOptions);
        if (!cli.script.empty())
            return RunScript(game, cli.script, {[&window] { window.Frame(); }, ScreenshotHook(window.ads())});
        while (!game.finished()) window.Frame();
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
        const frontend::AdOverlay ads(false);
        if (!cli.script.empty()) return RunScript(game, cli.script, {{}, ScreenshotHook(ads)});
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
    CLI11_PARSE(cli_app, argc, argv);

    if (!cli.headless) return RunWindow(cli);
    if (cli.script.empty() && cli.frames < 0) {
        std::cerr << "Headless runs need --script FILE or --frames N.\n";
        return 2;
    }
    return RunHeadless(cli);
}
