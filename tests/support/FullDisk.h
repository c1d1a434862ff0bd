#pragma once

namespace testing_support {

// A disk that fills up and frees again, for the store: while alive it is
// SQLite's default file system, passing everything through to the real one
// except that, while full, every write fails as a full disk fails it
// (SQLITE_FULL, "database or disk is full"). Only files SQLite opens after it
// was made go through it; make it before the store and let it outlive it.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void SetFull(bool full);
};

}  // namespace testing_support
