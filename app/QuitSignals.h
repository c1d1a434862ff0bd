#pragma once

namespace app {

// SIGTERM and SIGINT (a logout, a Ctrl-C, a service manager) end the session
// as a quit does: the frame loop stops at the end of its frame and the game
// shuts down in order, so the store commits what was played. A second
// signal ends the process at once.
class QuitSignals {
public:
    static void Install();
    // The signal received, or 0.
    static int Received();
    // The exit status of a process ended by `signal`: 128 + its number.
    static int ExitCode(int signal);
};

}  // namespace app
