#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: plain text lines, kept in memory (tests and scenario
// expectations read them) and copied to a file when asked. Field errors are
// written tagged with the subsystem ("[PrefsStore] ..."); those are the
// warnings, which also go to stderr when asked. A verbose log sends every
// line there, routine ones ("Logging an Event: ...") too.
class Log {
public:
    // An empty logFile keeps no file; an existing file is appended to.
    Log(const std::filesystem::path& logFile, bool toStderr, bool verbose = false);
    static Log& Get();

    void Write(std::string line);
    // Writes "[tag] message".
    void WriteTagged(std::string_view tag, std::string_view message);
    // WriteTagged on the running engine's log.
    static void Tagged(std::string_view tag, std::string_view message);

    const std::vector<std::string>& lines() const { return lines_; }
    // A tagged line: "[Tag] message".
    static bool IsWarning(std::string_view line) { return line.starts_with('['); }
    // Exact match of a whole line.
    bool Contains(std::string_view line) const;
    // Forgets the in-memory lines; the file keeps them.
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::ofstream file_;
    bool toStderr_;
    bool verbose_;
};

}  // namespace engine
