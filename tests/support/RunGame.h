#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct GameRun {
    int code = -1;       // exit code; -1 when the game did not exit normally
    std::string output;  // stdout and stderr together
};

// Runs the game executable (the build's, or `executable`) with `arguments`
// (a shell word list) and waits for it. As an ordinary user when
// `unprivileged` and the tests run as root, so file permissions bind it as
// they bind a player.
inline GameRun RunGame(const std::string& arguments, bool unprivileged = false,
                       const std::string& executable = BUSLINE_EXE) {
    const std::string asUser = unprivileged && ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups "
                                                                : "";
    const std::string command = asUser + "'" + executable + "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
    return run;
}

}  // namespace testing_support
