#pragma once

#include <filesystem>

namespace app {

// One game per data folder: an advisory lock on "busline.lock" in the folder,
// held for the life of the object. The kernel drops it when the process
// ends, however it ends, so a crash never leaves the folder locked. Taking it
// writes nothing (the lock file is created empty the first time).
class DataFolderLock {
public:
    static constexpr const char* kFileName = "busline.lock";
    // InUse: another copy of the game holds the folder. Unavailable: no lock
    // file can be made (a read-only folder), so nothing there can be written
    // either and the game runs without one.
    enum class State { Held, InUse, Unavailable };

    // Creates the folder when it is missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace app
