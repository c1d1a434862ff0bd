#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/DataFolder.h"
#include "app/DataFolderLock.h"
#include "app/FrontEndLibrary.h"
#include "app/GameSession.h"
#include "app/QuitSignals.h"
#include "app/ScenarioFile.h"
#include "app/ScenarioRunner.h"
#include "app/SessionRecording.h"

namespace {

// Exit codes beside the scenario runner's 0, 1 and 2.
constexpr int kDataFolderInUse = 3;

struct CommandLine {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string config;
    std::uint32_t seed = 0;
    long frames = -1;
    bool fresh = false;
    bool verbose = false;
    std::string record;
    int deviceMemory = -1;
};

// Screenshots are drawn by the GL renderer into its offscreen canvas, in the
// window as headless; a headless run loads the front-end at its first screenshot.
app::ScenarioHooks::Screenshooter ScreenshotHook(std::unique_ptr<app::FrontEnd>& frontEnd) {
    // The hook refers to the caller's pointer instead of owning a front-end, so that pointer must
    // outlive the hook. What the first call loads stays there and serves the later screenshots;
    // after a failed load the pointer is still null and the next call tries again.
    return [&frontEnd](const std::string& file, std::string& error) {
        if (!frontEnd) frontEnd = app::FrontEndLibrary::Load(error);
        return frontEnd && frontEnd->SaveScreenshot(file, error);
    };
}

std::filesystem::path DataFolderOf(const CommandLine& cli) {
    return cli.dataDir.empty() ? app::DefaultDataFolder() : std::filesystem::path(cli.dataDir);
}

app::GameOptions OptionsFor(const CommandLine& cli) {
    app::GameOptions options;
    options.headless = cli.headless;
    options.dataDir = DataFolderOf(cli);
    options.seed = cli.seed;
    options.logToStderr = true;
    options.verboseLog = cli.verbose;
    if (!cli.config.empty()) options.config = cli.config;
    if (cli.deviceMemory >= 0) options.deviceMemoryMb = cli.deviceMemory;
    if (cli.fresh) app::ClearGameFiles(options.dataDir);
    return options;
}

int RunWindow(const CommandLine& cli) {
    try {
        const app::GameOptions options = OptionsFor(cli);
        app::GameSession game(options);
        game.SetFrameLimit(cli.frames);
        const app::SessionRecording recording(game, cli.record, cli.headless, options.dataDir);
        std::string error;
        auto frontEnd = app::FrontEndLibrary::Load(error);
        if (!frontEnd) {
            std::cerr << error << '\n';
            return app::ScenarioRunner::kScriptError;
        }
        // A script decides how its ads end; a player closes them.
        frontEnd->OpenWindow(game, {cli.script.empty(), options.dataDir / "screenshots"});
        if (!cli.script.empty())
            return app::RunScenarioFile(game, cli.script, std::cout,
                                        {[&frontEnd] { frontEnd->Frame(); }, ScreenshotHook(frontEnd)});
        while (!game.finished()) frontEnd->Frame();
        return 0;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return app::ScenarioRunner::kScriptError;
    }
}

int RunHeadless(const CommandLine& cli) {
    try {
        const app::GameOptions options = OptionsFor(cli);
        app::GameSession game(options);
        game.SetFrameLimit(cli.frames);
        const app::SessionRecording recording(game, cli.record, cli.headless, options.dataDir);
        std::unique_ptr<app::FrontEnd> frontEnd;
        if (!cli.script.empty())
            return app::RunScenarioFile(game, cli.script, std::cout, {{}, ScreenshotHook(frontEnd)});
        while (!game.finished()) game.StepFrame();
        return 0;
    } catch (const std::runtime_error& e) {
        std::cerr << e.what() << '\n';
        return app::ScenarioRunner::kScriptError;
    }
}

// A file to read whole: a FIFO or a device would block the start for ever.
std::string RegularFile(const std::string& path) {
    // With an error code passed in, a missing or unreachable path gives false instead of throwing.
    // To the parser an empty result means accepted, and other text is the error to show.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? std::string() : "not a readable file: " + path;
}

// The bound in words: CLI11's own range check shows it as a float to 300 digits.
CLI::Validator AtLeast(long least, const std::string& what) {
    return CLI::Validator(
        [least, what](const std::string& text) {
            long value = 0;
            const bool whole = CLI::detail::lexical_cast(text, value);
            if (whole && value >= least) return std::string();
            return fmt::format("{} is not {}: give a whole number from {}", text, what, least);
        },
        fmt::format("INT>={}", least));
}

// For a player who started the game from a desktop entry and sees no terminal.
void ShowInWindow(const std::string& line) {
    std::string error;
    if (auto frontEnd = app::FrontEndLibrary::Load(error)) frontEnd->ShowError(line);
}

}  // namespace

// An exception nothing caught aborts, which the crash dump records.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App cli_app{"Busline: park, drive and puzzle with a bus"};
    CommandLine cli;
    cli_app.add_flag("--headless", cli.headless, "Run without a window, at 60 simulated frames per second");
    const CLI::Validator regularFile(RegularFile, "FILE");
    cli_app.add_option("--script", cli.script, "Scenario script to run")->check(regularFile);
    cli_app.add_option("--data-dir", cli.dataDir, "Folder for the store, save data and logs");
    cli_app.add_option("--seed", cli.seed, "Seed of the random source");
    cli_app.add_option("--config", cli.config, "Deployment settings file")->check(regularFile);
    cli_app.add_option("--frames", cli.frames, "End the run after this many frames")
        ->check(AtLeast(1, "a number of frames"));
    cli_app.add_flag("--fresh", cli.fresh, "Remove the game's files from the data folder first");
    cli_app.add_flag("--verbose", cli.verbose, "Show every log line in the terminal, not only the warnings");
    cli_app.add_option("--record", cli.record, "Write the session's input to this file as a scenario");
    cli_app
        .add_option("--device-memory", cli.deviceMemory,
                    "Play a device with this much memory, in MB (under 3000: low-end)")
        ->check(AtLeast(0, "a memory size in MB"));
    try {
        cli_app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A command line that cannot run is the same failure as a script line that cannot.
        return cli_app.exit(e) == 0 ? 0 : app::ScenarioRunner::kScriptError;
    }

    // Taken before anything reads or clears the folder; held to the end.
    const app::DataFolderLock lock(DataFolderOf(cli));
    if (lock.state() == app::DataFolderLock::State::InUse) {
        const std::string line = "Busline is already running on the data folder " + DataFolderOf(cli).string() +
                                 "; close it first.";
        std::cerr << line << '\n';
        if (!cli.headless) ShowInWindow(line);
        return kDataFolderInUse;
    }

    if (cli.dataDir.empty())
        if (const auto notice = app::DefaultDataFolderNotice()) std::cerr << *notice << '\n';
    if (cli.headless && cli.script.empty() && cli.frames < 0) {
        std::cerr << "Headless runs need --script FILE or --frames N.\n";
        return 2;
    }
    app::QuitSignals::Install();
    const int code = cli.headless ? RunHeadless(cli) : RunWindow(cli);
    const int signal = app::QuitSignals::Received();
    return signal != 0 ? app::QuitSignals::ExitCode(signal) : code;
}
