/*
 * Runs small text scripts against a game session and checks the result code together with the
 * printed report. A script passes through the parser first, and its lines then go to the runner,
 * so a refusal can come from either stage. Most tests start a new session for each script through
 * one helper. Two differ: one launches the built executable as a separate process, and the last
 * keeps one session over many one-line scripts to see which file paths are accepted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::HasSubstr;

struct Run {
    int code;
    std::string output;
};

// A parse error returns before any session is made, as "line N: message". Otherwise the code is
// the runner's and the text is what it wrote to the stream. Callers can look for a line number and
// a message without knowing which stage refused the script.
Run RunScript(const std::string& script) {
    const auto parsed = app::ScenarioParser::Parse(script);
    if (parsed.error)
        return {app::ScenarioRunner::kScriptError,
                "line " + std::to_string(parsed.error->line) + ": " + parsed.error->message};
    app::GameSession game(app::GameOptions{});
    std::ostringstream out;
    const int code = app::ScenarioRunner(game, out).Run(parsed.lines);
    return {code, out.str()};
}

TEST(ScenarioRunnerTest, DrivesTheGameThroughInputsPrefsAndExpectations) {
    const auto run = RunScript(R"(# splash hands over to the menu
expect scene Splash
press PolicyLinkOpen
expect value Application.lastOpenedUrl = https://busline.example/privacy
wait until scene MainMenu max 10s
wait 1f
expect active MainPanel
expect inactive SettingsPanel
expect absent Nowhere
set pref int cash 250
set pref string "Car 3" "bought it"
expect pref int cash 250
expect pref string "Car 3" "bought it"
expect no pref levels
expect timescale 1
expect value MenuManager.isMenuLoaded = true
expect value Vehicle.buttonSensitivity ~ 5
press ChangeControl:3
expect pref int Control 2
)");
    EXPECT_EQ(run.code, app::ScenarioRunner::kPassed) << run.output;
    EXPECT_THAT(run.output, HasSubstr("line 18: Canvas/SettingsPanel/ChangeControl:3 is not clickable"))
        << "a press on a button of a hidden panel does nothing";
}

TEST(ScenarioRunnerTest, FailingExpectationStopsWithItsLineAndWhatWasFound) {
    const auto run = RunScript("wait 1f\n\nexpect scene MainMenu\nexpect scene Splash\n");
    EXPECT_EQ(run.code, app::ScenarioRunner::kExpectFailed);
    EXPECT_THAT(run.output, HasSubstr("line 3: expect scene MainMenu"));
    EXPECT_THAT(run.output, HasSubstr("found scene Splash"));
}

TEST(ScenarioRunnerTest, LinesThatCannotRunAreErrorsNamingTheirLine) {
    struct Case {
        std::string script;
        std::string message;
    };
    // The frame limit follows from 24 hours at 60 frames a second: 24 * 3600 * 60 = 5184000, so
    // 5184001f is one frame too long. The row with "max nans" waits for the scene the game starts
    // in, so a bad limit is refused even where the wait would have held at once.
    const Case cases[] = {
        {"wait 1f\nexpect text Title \"open quote\n", "line 2: a quoted word is not closed"},
        {"fly away\n", "line 1: unknown command 'fly'"},
        {"wait 1f\ntap\n", "line 2: 'tap' takes 1 to 1 words"},
        {"ads fill all maybe\n", "write 'ads fill KIND on|off'"},
        {"place @player at Title\n", "no player vehicle is active"},
        {"wait soon\n", "is not a duration"},
        {"tap Ghost\n", "no object matches 'Ghost'"},
        {"set pref int cash lots\n", "'lots' is not an int"},
        {"expect value Nothing.here = 1\n", "no inspectable value 'Nothing.here'"},
        {"key down banana\n", "unknown key 'banana'"},
        // Numbers out of range: each would have been no wait at all, or a NaN stored.
        {"wait 1e300s\n", "'1e300s' is not a duration (30f, 2.5s, 500ms) from 0 to 24 hours"},
        {"wait nans\n", "'nans' is not a duration"},
        {"wait infs\n", "'infs' is not a duration"},
        {"wait -1s\n", "'-1s' is not a duration"},
        {"wait 5184001f\n", "'5184001f' is not a duration"},
        {"ads latency 1e300s\n", "'1e300s' is not a duration"},
        {"wait until scene Splash max nans\n", "'nans' is not a duration"},
        {"wait until scene MainMenu max 10s\nslide SettingsPanel/vol nan\n", "'nan' is not a number"},
        {"wait until scene MainMenu max 10s\nslide SettingsPanel/vol -inf\n", "'-inf' is not a number"},
        {"touch down nan 5\n", "touch coordinates must be numbers"},
        {"swipe 0 0 inf 0\n", "swipe coordinates must be numbers"},
        // A huge word shows as its start.
        {"wait " + std::string(100000, '9') + "s\n", "'" + std::string(40, '9') + "...' is not a duration"},
    };
    for (const auto& c : cases) {
        const auto run = RunScript(c.script);
        EXPECT_EQ(run.code, app::ScenarioRunner::kScriptError) << c.script;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.script;
    }
}

// The menu's two mode events, ParkingModeStart then TaxiMode, read in order.
const std::string kTwoModeEvents = R"(wait until scene MainMenu max 10s
wait 1f
press MainPanel/OnPlayBtnClick
wait 0.5s
press StorePanel/OnStorePlayBtnClick
press ModePanel/SelectParkingMode
press LevelPanel/BackBtnFun
press ModePanel/SelectDrivingMode
)";

TEST(ScenarioRunnerTest, EventExpectationsReadTheEventsInTheOrderTheyWereSent) {
    struct Case {
        std::string checks;
        int code;
        std::string output;
    };
    // Each event found moves a reading mark past it, and later checks look only beyond the mark.
    // In the first row ParkingModeStart and then TaxiMode are found, so a third check sees no
    // ParkingModeStart left. In the second row finding TaxiMode skips over ParkingModeStart, which
    // can then no longer be found. An absence check that holds, such as the one for FreeDrive,
    // leaves the mark where it was.
    const Case cases[] = {
        {"expect event ParkingModeStart\nexpect event TaxiMode\nexpect no event ParkingModeStart\n",
         app::ScenarioRunner::kPassed, "lines passed"},
        {"expect no event FreeDrive\nexpect event TaxiMode\nexpect event ParkingModeStart\n",
         app::ScenarioRunner::kExpectFailed, "event \"ParkingModeStart\" not sent after the last event found: nothing"},
        {"expect event TaxiMode\nexpect no event TaxiMode\nwait until event TaxiMode max 0.1s\n",
         app::ScenarioRunner::kExpectFailed, "did not hold within 0.1s"},
        {"expect event ParkingModeStart\nexpect no event TaxiMode\n", app::ScenarioRunner::kExpectFailed,
         "event \"TaxiMode\" sent after the last event found: event \"TaxiMode\""},
        {"clear events\nexpect no event ParkingModeStart\nexpect event ParkingModeStart\n",
         app::ScenarioRunner::kExpectFailed, "not sent so far: nothing"},
        {"expect progression start level_start_parking_1\n", app::ScenarioRunner::kExpectFailed,
         "progression start \"level_start_parking_1\" not sent"},
        {"expect progression begin level_1\n", app::ScenarioRunner::kScriptError,
         "progression status must be start, complete or fail"},
    };
    for (const auto& c : cases) {
        const auto run = RunScript(kTwoModeEvents + c.checks);
        // Several rows share kExpectFailed for different reasons, so the code alone would not tell
        // them apart; the message below does.
        EXPECT_EQ(run.code, c.code) << c.checks << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.output)) << c.checks;
    }
}

TEST(ScenarioRunnerTest, DumpEventsMarksTheOnesFound) {
    // The expectation moves the mark past the first event before the dump, so the first line
    // carries "(found)" and TaxiMode, not yet read, does not.
    const auto run = RunScript(kTwoModeEvents + "expect event ParkingModeStart\ndump events\n");
    EXPECT_EQ(run.code, app::ScenarioRunner::kPassed) << run.output;
    EXPECT_THAT(run.output, HasSubstr("  (found) event \"ParkingModeStart\"\n  event \"TaxiMode\"\n"));
}

TEST(ScenarioRunnerTest, WaitUntilGivesUpAtItsLimit) {
    const auto run = RunScript("wait until scene GamePlay max 0.5s\n");
    // Running out of time counts as a failed expectation, not as a script error, because the line
    // itself was well formed.
    EXPECT_EQ(run.code, app::ScenarioRunner::kExpectFailed);
    EXPECT_THAT(run.output, HasSubstr("did not hold within 0.5s"));
}

TEST(ScenarioRunnerTest, ExecutableExitsWithTheRunnersCode) {
    const testing_support::TempFolder folder("exe");
    struct Case {
        std::string script;
        int exitCode;
    };
    // One script for each outcome: a check that holds, a check that fails, and a command lacking
    // its word.
    const Case cases[] = {{"expect scene Splash\n", 0}, {"expect scene Nowhere\n", 1}, {"tap\n", 2}};
    for (const auto& c : cases) {
        const auto script = folder / "case.scn";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the executable opens it.
        std::ofstream(script) << c.script;
        const std::string command = std::string(BUSLINE_EXE) + " --headless --script " + script.string() +
                                    " --data-dir " + (folder / "data").string() + " --fresh > /dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code. WEXITSTATUS has a meaning only
        // after a normal exit, so a crash must stop the test here.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.script;
    }
}

}  // namespace

namespace {

// Scripts write and read only inside the data folder, whatever path they give.
TEST(ScenarioRunnerTest, ScreenshotsAndFileChecksStayInTheDataFolder) {
    const testing_support::TempFolder folder("confined");
    app::GameOptions options;
    options.dataDir = folder / "data";
    app::GameSession game(options);
    std::vector<std::string> saved;
    app::ScenarioHooks hooks;
    // Records the path it is handed and writes no image, so the test sees exactly which paths got
    // past the runner's check.
    hooks.screenshot = [&saved](const std::string& file, std::string&) {
        saved.push_back(file);
        return true;
    };
    // Each call makes a new runner over the same session and hooks, so the saved list grows across
    // calls.
    const auto run = [&](const std::string& line) {
        std::ostringstream out;
        return app::ScenarioRunner(game, out, hooks).Run(app::ScenarioParser::Parse(line).lines);
    };
    EXPECT_EQ(run("screenshot shots/a.png"), app::ScenarioRunner::kPassed);
    // A ".." is accepted as long as the resolved path stays inside: this one comes out as b.png in
    // the data folder.
    EXPECT_EQ(run("screenshot shots/../b.png"), app::ScenarioRunner::kPassed);
    // Links inside the folder that lead out of it.
    std::filesystem::create_directories(folder / "outside");
    std::ofstream(folder / "outside" / "secret") << "not the game's";
    // The links are made inside the data folder, so it must exist by now; these overloads throw on
    // failure.
    std::filesystem::create_directory_symlink(folder / "outside", options.dataDir / "out");
    std::filesystem::create_symlink(folder / "outside" / "secret", options.dataDir / "secret.png");
    // The paths leave by different ways: an absolute path, plain climbing, climbing that shows
    // once "shots/.." is resolved, a linked folder and a linked file. The last two contain no
    // "..", so a check of the text alone would let them through.
    for (const std::string outside :
         {"/tmp/a.png", "../a.png", "shots/../../a.png", "./../a.png", "out/a.png", "out/secret", "secret.png"}) {
        // The code must be kScriptError: kExpectFailed would mean that the path was accepted and
        // then looked at.
        EXPECT_EQ(run("screenshot " + outside), app::ScenarioRunner::kScriptError) << outside;
        EXPECT_EQ(run("expect file " + outside + " \"\""), app::ScenarioRunner::kScriptError) << outside;
    }
    // Exactly two entries show that no refused path reached the hook, and that the hook gets the
    // resolved path under the data folder.
    EXPECT_EQ(saved, (std::vector<std::string>{(options.dataDir / "shots/a.png").string(),
                                               (options.dataDir / "b.png").string()}));
}

}  // namespace
