/*
 * Sends each line to stderr if wanted, to the log file if one is open, and to the list in memory.
 * The static calls reach the running engine's log, so they need a current Engine.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

Log::Log(const std::filesystem::path& logFile, bool toStderr, bool verbose) : toStderr_(toStderr), verbose_(verbose) {
    if (logFile.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(logFile.parent_path(), ignored);
    file_.open(logFile, std::ios::app);
    // With file_ not open, Write skips it, and the leading bracket makes the line a warning.
    if (!file_) Write(fmt::format("[Log] cannot open {}; logging to memory only", logFile.string()));
}

Log& Log::Get() { return Engine::Current().log(); }

void Log::Write(std::string line) {
    if (toStderr_ && (verbose_ || IsWarning(line))) fmt::print(stderr, "{}\n", line);
    // Flushed per line so that a crash does not lose the last ones.
    if (file_.is_open()) file_ << line << '\n' << std::flush;
    lines_.push_back(std::move(line));
}

void Log::WriteTagged(std::string_view tag, std::string_view message) { Write(fmt::format("[{}] {}", tag, message)); }

void Log::Tagged(std::string_view tag, std::string_view message) { Get().WriteTagged(tag, message); }

bool Log::Contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace engine
