/*
 * Turns a SIGTERM or SIGINT into a number the frame loop can poll, so the handler itself does no
 * shutdown work.
 */
#include "app/QuitSignals.h"

#include <signal.h>

#include <array>
#include <atomic>

namespace app {
namespace {

constexpr std::array<int, 2> kQuitSignals = {SIGTERM, SIGINT};
// As a shell reports a process a signal ended.
constexpr int kSignalExitBase = 128;

std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

// A lock-free atomic store is allowed in a handler, whatever the program was doing when the signal
// came.
extern "C" void Remember(int signal) { received = signal; }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Remember;
    // SA_RESETHAND restores a signal's default action once it has been delivered; SA_RESTART
    // resumes system calls that can be restarted.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return received; }

// SIGTERM is 15, so it gives 143; SIGINT is 2 and gives 130.
int QuitSignals::ExitCode(int signal) { return kSignalExitBase + signal; }

}  // namespace app
