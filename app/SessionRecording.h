#pragma once

#include <filesystem>
#include <string>

namespace app {

class FlightRecorder;
class GameSession;

// What a run records, for its lifetime: the window keeps the last minute of
// input for a crash or a broken invariant; a record file keeps the whole
// session, window or headless, and is written when the run ends. A headless
// run without one records nothing.
class SessionRecording {
public:
    SessionRecording(GameSession& game, std::string recordFile, bool headless, const std::filesystem::path& dataDir);
    ~SessionRecording();
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

private:
    std::string file_;
    FlightRecorder* recorder_ = nullptr;
};

}  // namespace app
