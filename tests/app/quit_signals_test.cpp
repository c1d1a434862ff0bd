#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/GameSession.h"
#include "app/QuitSignals.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "engine/core/PrefsStore.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWrittenFrames = 20000;

// -1 while the store holds no value of `key`.
long long Stored(const fs::path& store, const char* key) {
    sqlite3* db = nullptr;
    long long value = -1;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        const std::string sql = std::string("SELECT value FROM prefs WHERE key = '") + key + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &row, nullptr) == SQLITE_OK && sqlite3_step(row) == SQLITE_ROW)
            value = sqlite3_column_int64(row, 0);
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return value;
}

// Asked to end while it writes progress every frame, the game stops at the
// end of a frame and shuts down in order: it exits (128 + the signal's
// number) rather than dies, its store closed whole, the write-ahead log
// folded in and gone, nothing of a frame parted.
TEST(QuitSignalsTest, TermAndInterruptEndTheGameWithTheStoreClosed) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const testing_support::TempFolder folder("quit-signal");
        const fs::path data = folder / "data";
        const fs::path script = folder / "write.scn";
        {
            std::ofstream out(script);
            for (int i = 1; i <= kWrittenFrames; ++i)
                out << "set pref int a " << i << "\nset pref int b " << i << "\nwait 1f\n";
        }
        const pid_t child = ::fork();
        if (child == 0) {
            std::freopen("/dev/null", "w", stdout);
            ::execl(BUSLINE_EXE, BUSLINE_EXE, "--headless", "--data-dir", data.c_str(), "--script", script.c_str(),
                    static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        // Until the game is writing, however slow the machine.
        for (int tries = 0; tries < 6000 && Stored(data / "prefs.sqlite", "a") < 1; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GE(Stored(data / "prefs.sqlite", "a"), 1);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal, not by the game";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_FALSE(fs::exists(data / "prefs.sqlite-wal")) << "the store was not closed";
        const long long a = Stored(data / "prefs.sqlite", "a");
        EXPECT_EQ(a, Stored(data / "prefs.sqlite", "b"));
        EXPECT_LT(a, kWrittenFrames) << "the game ended before the signal came";
    }
}

// A signal that comes between two lines of a script's frame ends the run
// once that frame is played, its writes whole, and before the next. A child
// takes the signal, so this process keeps no memory of it.
TEST(QuitSignalsTest, ASignalBetweenTheLinesOfAFrameEndsTheRunAfterThatFrame) {
    const pid_t child = ::fork();
    if (child == 0) {
        app::QuitSignals::Install();
        app::GameSession game(app::GameOptions{});
        std::ostringstream out;
        std::raise(SIGTERM);
        const auto script = app::ScenarioParser::Parse(
            "set pref int a 1\nset pref int b 1\nwait 1f\nset pref int a 2\n");
        app::ScenarioRunner(game, out).Run(script.lines);
        const auto& prefs = engine::PrefsStore::Get();
        std::_Exit(prefs.GetInt("a") == 1 && prefs.GetInt("b") == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run stopped inside the frame or went on past it";
}

}  // namespace
