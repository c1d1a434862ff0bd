/*
 * Writes one routine line and one tagged warning through a Log, then compares what reached stderr
 * with what the file kept, once quiet and once verbose.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

// The terminal shows the warnings (tagged lines) unless the log is verbose;
// the file always keeps every line.
TEST(LogTest, TheTerminalShowsWarningsAndTheFileEverything) {
    struct Case {
        bool verbose;
        bool routineShown;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        testing_support::TempFolder folder("busline-log");
        const auto file = folder.path() / "busline.log";
        testing::internal::CaptureStderr();
        {
            // The inner block destroys the log before the capture ends and the file is read back.
            engine::Log log(file, true, c.verbose);
            log.Write("Logging an Event: ParkingModeStart");
            log.WriteTagged("PrefsStore", "cannot write the store");
        }
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_NE(terminal.find("[PrefsStore] cannot write the store"), std::string::npos) << c.verbose;
        // Turns "was it found" into a bool, so one line covers both the shown and the hidden case.
        EXPECT_EQ(terminal.find("Logging an Event") != std::string::npos, c.routineShown) << c.verbose;
        std::stringstream kept;
        kept << std::ifstream(file).rdbuf();
        // Exact text: a tagged line gets its tag in brackets, a routine line goes in unchanged.
        EXPECT_EQ(kept.str(), "Logging an Event: ParkingModeStart\n[PrefsStore] cannot write the store\n");
    }
}

}  // namespace
