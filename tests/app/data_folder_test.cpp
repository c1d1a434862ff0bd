/*
 * Checks how the game treats a data folder that is locked by another copy, named by bad arguments
 * or holding a store it may not write. The lock is first tried directly, then through the game's
 * executable, whose exit code and printed output RunGame hands back. Each test works in its own
 * TempFolder and prepares the files there before the game starts, since the game's effect is
 * judged by comparing the folder afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/DataFolderLock.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "shell/SaveWarning.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using app::DataFolderLock;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::RunGame;

// Single quotes keep a path with spaces together as one word of the command line.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(DataFolderLockTest, OneHolderAtATimeAndReleasedWithTheHolder) {
    const testing_support::TempFolder folder("lock");
    const fs::path data = folder / "new" / "data";
    {
        const DataFolderLock first(data);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        EXPECT_TRUE(fs::is_directory(data)) << "a missing folder is created";
        // This temporary asks for the folder while first still holds it, so two holders must
        // exclude each other even inside one process.
        EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::InUse);
        EXPECT_EQ(DataFolderLock(folder / "other").state(), DataFolderLock::State::Held);
    }
    // The brace above destroyed first, so the same folder can be held again.
    EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::Held);
}

// The second copy must not even clear the folder it was asked to start fresh.
TEST(DataFolderLockTest, ASecondCopySaysSoAndLeavesTheFolderAlone) {
    const testing_support::TempFolder folder("lock-exe");
    const fs::path data = folder / "data";
    // The test process holds the lock until the test ends, which makes the game started below the
    // second copy.
    const DataFolderLock running(data);
    // Plain text will do as the store, because the test compares bytes and the game must stop
    // before it reads them.
    ASSERT_TRUE(engine::WriteFileAtomically(data / "prefs.sqlite", "the first copy's store"));
    const auto run = RunGame("--headless --frames 5 --fresh --data-dir " + Quoted(data));
    EXPECT_EQ(run.code, 3) << run.output;
    EXPECT_EQ(run.output, "Busline is already running on the data folder " + data.string() + "; close it first.\n");
    EXPECT_EQ(engine::ReadWholeFile(data / "prefs.sqlite"), "the first copy's store");
    // A log here would mean the second copy had begun writing to the folder before it was refused.
    EXPECT_FALSE(fs::exists(data / "busline.log"));
}

TEST(CommandLineTest, FilesThatCannotBeReadWholeExitWithTheScriptErrorCode) {
    const testing_support::TempFolder folder("cli");
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string data = " --data-dir " + Quoted(folder / "data");
    // Four refusals: a config that is missing, a FIFO given as config and as script, and a
    // directory given as script.
    for (const std::string& arguments : {"--config " + Quoted(folder / "missing.json"), "--config " + Quoted(fifo),
                                        "--script " + Quoted(fifo), "--script " + Quoted(folder.path())}) {
        // A FIFO must be refused, not opened: opening one would wait for a writer for ever.
        const auto run = RunGame("--headless --frames 5" + data + " " + arguments + " < /dev/null");
        EXPECT_EQ(run.code, 2) << arguments << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr("not a readable file")) << arguments;
    }
}

// Played as a player whose store file is read-only: progress is there, play
// goes on, the screen says it will not be kept, and the file stays as it was.
TEST(ReadOnlyStoreTest, ThePlayerKeepsTheirProgressAndIsTold) {
    const testing_support::TempFolder folder("read-only");
    const fs::path data = folder / "data";
    const fs::path store = data / "prefs.sqlite";
    {
        engine::Log log({}, false);
        // Declared after the log it was given, so it is destroyed first; the scope ends both
        // before the store's bytes are read as the original.
        engine::PrefsStore prefs(store, log);
        prefs.SetInt("cash", 500);
    }
    const auto original = engine::ReadWholeFile(store);
    ASSERT_TRUE(testing_support::GiveToUnprivileged(data));
    ASSERT_TRUE(testing_support::GiveToUnprivileged(store));
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path script = folder / "play.scn";
    // Finding 500 proves the store was read, and finding 900 after the menu has loaded proves the
    // change lives on in the session. The temporary stream closes at the end of the statement, so
    // the script is complete before the game opens it.
    std::ofstream(script) << "expect pref int cash 500\n"
                          << "expect text SaveWarningText \"" << shell::SaveWarning::kText << "\"\n"
                          << "set pref int cash 900\n"
                          << "wait until scene MainMenu max 10s\n"
                          << "expect pref int cash 900\n"
                          << "expect text SaveWarningText \"" << shell::SaveWarning::kText << "\"\n";
    fs::permissions(script, fs::perms::others_read, fs::perm_options::add);
    // The game with its data beside it, where the ordinary user can reach it
    // wherever the build lies (a checkout under /root is closed to others).
    const fs::path game = folder / "game";
    fs::create_directories(game);
    fs::copy(BUSLINE_EXE, game / "busline");
    for (const char* data : {"assets", "config"})
        fs::copy(fs::path(BUSLINE_SOURCE_DIR) / data, game / data, fs::copy_options::recursive);
    const auto run = RunGame("--headless --script " + Quoted(script) + " --data-dir " + Quoted(data), true,
                             (game / "busline").string());
    EXPECT_EQ(run.code, 0) << run.output;
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(engine::ReadWholeFile(store) == original);
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("corrupt"))) << "never moved aside";
}

}  // namespace
