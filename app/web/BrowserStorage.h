#pragma once

#include <cstdint>
#include <string>

namespace app {

// The data folder of the browser build, kept in the page's IndexedDB
// (emscripten's IDBFS). Mount() reads it back and then starts the game
// through the page's busline_start; SyncIfWritten() writes it back whenever
// the engine has written to its files since the last time, one copy at a
// time; the page also writes it back whenever it is hidden.
class BrowserStorage {
public:
    explicit BrowserStorage(std::string folder) : folder_(std::move(folder)) {}

    void Mount();
    void SyncIfWritten();

private:
    std::string folder_;
    std::uint64_t synced_ = 0;
};

}  // namespace app
