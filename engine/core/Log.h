#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: plain text lines, kept in memory (tests and scenario
// expectations read them), and copied to stderr and to a file when asked.
// Field errors are written tagged with the subsystem: "[PrefsStore] ...".
class Log {
public:
    // An empty logFile keeps no file; an existing file is appended to.
    Log(std::filesystem::path logFile, bool toStderr);
    static Log& Get();

    void Write(std::string line);
    // Writes "[tag] message".
    void WriteTagged(std::string_view tag, std::string_view message);
    // WriteTagged on the running engine's log.
    static void Tagged(std::string_view tag, std::string_view message);

    const std::vector<std::string>& lines() const { return lines_; }
    // Exact match of a whole line.
    bool Contains(std::string_view line) const;
    // Forgets the in-memory lines; the file keeps them.
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    std::ofstream file_;
    bool toStderr_;
};

}  // namespace engine
