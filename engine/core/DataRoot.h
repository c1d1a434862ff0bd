#pragma once

#include <filesystem>

namespace engine {

// The one folder the shipped data (assets/, config/) is read from, found
// from where the game is installed and never from the working folder, so
// files planted where the game is started from are not read. Looked for, in
// order: beside the executable, in its install prefix (<prefix>/share/busline
// for <prefix>/bin/busline, as cmake --install lays it out), and, for an
// executable inside its build folder, the source tree. The first that holds the data serves every file.
class DataRoot {
public:
    // Found once per process; the executable's folder when none holds the
    // data (loads then fail naming files there).
    static const std::filesystem::path& Folder();
    // Resolves the candidates for an executable at `executable`.
    static std::filesystem::path FindFor(const std::filesystem::path& executable);
};

}  // namespace engine
