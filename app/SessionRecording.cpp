/*
 * Picks how much input to keep from the run's mode and file name, and ties the recorder to the
 * crash dump until the run ends.
 */
#include "app/SessionRecording.h"

#include <fmt/format.h>

#include "app/CrashDump.h"
#include "app/FlightRecorder.h"
#include "app/GameSession.h"

namespace app {

SessionRecording::SessionRecording(GameSession& game, std::string recordFile, bool headless,
                                   const std::filesystem::path& dataDir)
    : file_(std::move(recordFile)) {
    // recorder_ stays null here, which tells the destructor to do nothing.
    if (headless && file_.empty()) return;
    recorder_ = &game.Record(file_.empty() ? FlightRecorder::kLastMinute : FlightRecorder::kWholeSession);
    CrashDump::Install(*recorder_, dataDir / FlightRecorder::kCrashFile);
}

SessionRecording::~SessionRecording() {
    if (!recorder_) return;
    CrashDump::Uninstall();
    if (!file_.empty() && !recorder_->WriteTo(file_)) fmt::print(stderr, "cannot write the recording {}\n", file_);
}

}  // namespace app
