// Start-up to the first frame: the game started headless for one frame and
// left to exit, as a script run starts. It counts the loading of the
// program and its libraries, which an in-process figure cannot see.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace {

void HeadlessStartToFirstFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "busline-bench-startup";
    std::string exe = BUSLINE_EXE, headless = "--headless", frames = "--frames", one = "1", dataDir = "--data-dir";
    std::string folderText = folder.string();
    char* argv[] = {exe.data(), headless.data(), frames.data(), one.data(), dataDir.data(), folderText.data(), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not exit cleanly");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(HeadlessStartToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
