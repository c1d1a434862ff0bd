#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

// Appends one JSON object per line to a file, creating its folder on the
// first write. An empty path keeps nothing (unit tests). A folder or file
// that cannot be written is logged once under the owner's tag; the owner
// keeps working from memory.
class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path file, std::string logTag);

    // line: one JSON object without the newline; flushed at once so a crash loses no event.
    void Append(std::string_view line);
    // A JSON string literal (quotes included); invalid UTF-8 is replaced.
    static std::string Quote(std::string_view text);

private:
    bool Open();

    std::filesystem::path path_;
    std::string logTag_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace engine
