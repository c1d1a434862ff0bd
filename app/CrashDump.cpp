/*
 * Points the fatal signals at one handler that saves the installed recorder's input before the
 * process dies.
 */
#include "app/CrashDump.h"

#include <array>
#include <csignal>

#include "app/FlightRecorder.h"

namespace app {
namespace {

constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE};

const FlightRecorder* installed = nullptr;
std::filesystem::path& DumpFile() {
    static std::filesystem::path file;
    return file;
}

extern "C" void WriteAndDie(int signal) {
    // Goes back to the default action first, so the raise below ends the process with the same
    // signal rather than calling this handler again.
    std::signal(signal, SIG_DFL);
    if (installed) installed->WriteTo(DumpFile());
    std::raise(signal);
}

}  // namespace

void CrashDump::Install(const FlightRecorder& recorder, std::filesystem::path file) {
    installed = &recorder;
    DumpFile() = std::move(file);
    for (const int signal : kFatalSignals) std::signal(signal, WriteAndDie);
}

void CrashDump::Uninstall() {
    for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
    installed = nullptr;
}

}  // namespace app
