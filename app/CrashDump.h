#pragma once

#include <filesystem>

namespace app {

class FlightRecorder;

// On a fatal signal (segfault, abort, bus error, bad instruction or
// arithmetic) writes the recorder's recent input to a file, then lets the
// signal end the process as it would have. The handler runs on a stack of
// its own, so a stack overflow of the installing thread (the game's) leaves
// its file too. Best effort: the process is already broken when it runs.
// The sanitizer build reports its own faults and exits before a signal is
// raised.
class CrashDump {
public:
    // One recorder per process; the recorder must outlive the installation.
    static void Install(const FlightRecorder& recorder, std::filesystem::path file);
    static void Uninstall();
};

}  // namespace app
