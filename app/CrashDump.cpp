#include "app/CrashDump.h"

#include <signal.h>

#include <array>
#include <csignal>
#include <cstddef>

#include "app/FlightRecorder.h"

namespace app {
namespace {

constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE};
// The handler runs here, so a stack overflow, which leaves no stack to run
// on, still writes its file: room for the file writing of the standard
// library, and for the sanitizer build's larger frames.
constexpr std::size_t kHandlerStackBytes = 512 * 1024;

const FlightRecorder* installed = nullptr;
std::filesystem::path& DumpFile() {
    static std::filesystem::path file;
    return file;
}

// SA_RESETHAND has put the default action back: the signal raised again
// ends the process as it would have when the handler returns.
extern "C" void WriteAndDie(int signal) {
    if (installed) installed->WriteTo(DumpFile());
    std::raise(signal);
}

void UseHandlerStack() {
    alignas(std::max_align_t) static std::array<char, kHandlerStackBytes> stack;
    stack_t handlerStack{};
    handlerStack.ss_sp = stack.data();
    handlerStack.ss_size = stack.size();
    sigaltstack(&handlerStack, nullptr);
}

void Handle(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void CrashDump::Install(const FlightRecorder& recorder, std::filesystem::path file) {
    installed = &recorder;
    DumpFile() = std::move(file);
    UseHandlerStack();
    for (const int signal : kFatalSignals) Handle(signal, WriteAndDie, SA_ONSTACK | SA_RESETHAND);
}

void CrashDump::Uninstall() {
    for (const int signal : kFatalSignals) Handle(signal, SIG_DFL, 0);
    installed = nullptr;
}

}  // namespace app
