/*
 * Checks how the game guards its data folder and refuses bad command lines. Some tests call the
 * app's folder functions directly, while others launch the game through RunGame and judge it by
 * exit code, printed output and the files left behind. Tests that touch files each work in a
 * TempFolder of their own, so they share no state on disk. The default-folder test instead changes
 * the process environment, which it saves first and puts back at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/DataFolder.h"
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

// Single quotes keep a path with spaces as one argument of the command line given to RunGame; the
// path itself must hold no single quote.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(DataFolderLockTest, OneHolderAtATimeAndReleasedWithTheHolder) {
    const testing_support::TempFolder folder("lock");
    const fs::path data = folder / "new" / "data";
    {
        // Lives only to the end of this block, so the last check below sees the folder after its
        // release.
        const DataFolderLock first(data);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        EXPECT_TRUE(fs::is_directory(data)) << "a missing folder is created";
        // The lock counts even within one process: a second holder here is turned away just as
        // another program would be.
        EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::InUse);
        EXPECT_EQ(DataFolderLock(folder / "other").state(), DataFolderLock::State::Held);
    }
    EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::Held);
}

// The second copy must not even clear the folder it was asked to start fresh.
TEST(DataFolderLockTest, ASecondCopySaysSoAndLeavesTheFolderAlone) {
    const testing_support::TempFolder folder("lock-exe");
    const fs::path data = folder / "data";
    // The test process plays the first copy, so this must stay in scope until the launched game
    // has exited and the folder has been checked.
    const DataFolderLock running(data);
    // Plain text rather than a real database: clearing the folder or writing a store there would
    // change it and show up below.
    ASSERT_TRUE(engine::WriteFileAtomically(data / "prefs.sqlite", "the first copy's store"));
    const auto run = RunGame("--headless --frames 5 --fresh --data-dir " + Quoted(data));
    EXPECT_EQ(run.code, 3) << run.output;
    // Compared whole, so the refusal has to be the only thing printed.
    EXPECT_EQ(run.output, "Busline is already running on the data folder " + data.string() + "; close it first.\n");
    EXPECT_EQ(engine::ReadWholeFile(data / "prefs.sqlite"), "the first copy's store");
    EXPECT_FALSE(fs::exists(data / "busline.log"));
}

TEST(CommandLineTest, FilesThatCannotBeReadWholeExitWithTheScriptErrorCode) {
    const testing_support::TempFolder folder("cli");
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string data = " --data-dir " + Quoted(folder / "data");
    // Covers a missing file, a FIFO given for either option, and a folder given as a script; all
    // four must end in the same exit code and message.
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
        // The store goes out of scope before its bytes are read as the reference copy, so that
        // copy is taken with no store open on the file.
        engine::Log log({}, false);
        engine::PrefsStore prefs(store, log);
        prefs.SetInt("cash", 500);
    }
    const auto original = engine::ReadWholeFile(store);
    ASSERT_TRUE(testing_support::GiveToUnprivileged(data));
    ASSERT_TRUE(testing_support::GiveToUnprivileged(store));
    // Replaces the whole mode, which takes the owner's write permission away too. It has to follow
    // the write of 500 above. The file is handed to an ordinary user because root would not be
    // held back by these bits.
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path script = folder / "play.scn";
    // The script finds the stored 500, sets 900 and reads 900 back later, while the file must
    // still hold its first bytes. The temporary stream closes at the end of this statement, so the
    // script is complete before the game starts.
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
    // Inside this loop `data` is a folder name that hides the data path; the launch below uses the
    // path again.
    for (const char* data : {"assets", "config"})
        fs::copy(fs::path(BUSLINE_SOURCE_DIR) / data, game / data, fs::copy_options::recursive);
    const auto run = RunGame("--headless --script " + Quoted(script) + " --data-dir " + Quoted(data), true,
                             (game / "busline").string());
    EXPECT_EQ(run.code, 0) << run.output;
    // Compared inside EXPECT_TRUE so that a mismatch does not print the database's raw bytes.
    EXPECT_TRUE(engine::ReadWholeFile(store) == original);
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("corrupt"))) << "never moved aside";
}

// What scripts read and write stays in the data folder, links resolved: a
// link inside it that leads out is refused as ".." is.
TEST(InsideFolderTest, PathsThatLeadOutOfTheFolderAreRefused) {
    const testing_support::TempFolder folder("inside");
    const fs::path data = folder / "data";
    fs::create_directories(data / "shots");
    fs::create_directories(folder / "outside");
    std::ofstream(folder / "outside" / "secret") << "not the game's";
    fs::create_directory_symlink(folder / "outside", data / "out");
    fs::create_symlink(folder / "outside" / "secret", data / "secret-link");
    fs::create_directory_symlink(data / "shots", data / "shots-link");
    struct Case {
        const char* relative;
        std::optional<fs::path> inside;
    };
    // Accepted paths need not exist yet, and come back resolved: "shots-link/c.png" gives
    // "shots/c.png". "out/new.png" is refused though no such file exists, because its parent leads
    // outside. An empty path and "." name no file inside the folder and are refused too.
    const Case cases[] = {
        {"shot.png", data / "shot.png"},
        {"shots/a.png", data / "shots" / "a.png"},
        {"shots/../b.png", data / "b.png"},
        {"shots-link/c.png", data / "shots" / "c.png"},
        {"../outside/secret", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"out/secret", std::nullopt},
        {"out/new.png", std::nullopt},
        {"secret-link", std::nullopt},
    };
    // The temporary folder may itself be reached through a link, so expected paths are rebuilt on
    // its resolved form: data/shots/a.png becomes "shots/a.png" relative to data, then is joined
    // to this.
    const fs::path real = fs::canonical(data);
    for (const auto& c : cases) {
        const auto found = app::InsideFolder(data, c.relative);
        const auto expected = c.inside ? std::optional<fs::path>(real / c.inside->lexically_relative(data))
                                       : std::nullopt;
        EXPECT_EQ(found, expected) << c.relative;
    }
}

// The default folder follows the XDG rules: a relative XDG_DATA_HOME is
// ignored as an unset one is; with no home at all the game says where its
// files go.
TEST(DefaultDataFolderTest, FollowsTheXdgRulesAndSaysWhereItWritesWithoutAHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string folder;
        bool notice;
    };
    const std::string here = fs::absolute("busline-data").string();
    // An absolute XDG_DATA_HOME wins with or without a home; otherwise HOME decides. An empty HOME
    // counts as none, which leads to the working directory and a notice.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/busline", false},
        {"relative/xdg", "/home/p", "/home/p/.local/share/busline", false},
        {"", "/home/p", "/home/p/.local/share/busline", false},
        {nullptr, "/home/p", "/home/p/.local/share/busline", false},
        {"/data/xdg", nullptr, "/data/xdg/busline", false},
        {"relative/xdg", nullptr, here, true},
        {nullptr, "", here, true},
    };
    // Copies the value, since the pointer from getenv may not survive a later setenv; nullopt
    // records a variable that was not set, as distinct from an empty one.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto xdg = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");
    for (const auto& c : cases) {
        put("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        put("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(app::DefaultDataFolder().string(), c.folder)
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
        const auto notice = app::DefaultDataFolderNotice();
        EXPECT_EQ(notice.has_value(), c.notice);
        // Without a notice this compares `here` with itself and passes; with one, the text must
        // name the folder used.
        EXPECT_THAT(notice.value_or(here), HasSubstr(here));
    }
    // Reached even when a case fails, because the loop uses EXPECT, which carries on, and not
    // ASSERT, which would return early.
    put("XDG_DATA_HOME", xdg);
    put("HOME", home);
}

TEST(CommandLineTest, AFrameCountBelowOneIsRefusedInWords) {
    const testing_support::TempFolder folder("frames");
    // A negative number, zero and a word: each must be quoted back as typed, as in "-5 is not a
    // number of frames".
    for (const char* frames : {"-5", "0", "many"}) {
        const auto run = RunGame(std::string("--headless --frames ") + frames + " --data-dir " +
                                 Quoted(folder / "data"));
        EXPECT_EQ(run.code, 2) << frames;
        EXPECT_THAT(run.output,
                    HasSubstr(std::string(frames) + " is not a number of frames: give a whole number from 1"))
            << run.output;
    }
}

}  // namespace
