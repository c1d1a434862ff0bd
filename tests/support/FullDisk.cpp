/*
 * Puts a thin SQLite VFS in front of the default one so that writes can be made to fail on demand.
 * The constructor registers it, Open wraps each file it opens, and the small file functions
 * forward to the real file's own methods, with Write looking at the full flag first. The flag, the
 * VFS and the method table are globals, so only one FullDisk may be alive at a time.
 */
#include "tests/support/FullDisk.h"

#include <sqlite3.h>

#include <atomic>

namespace testing_support {
namespace {

std::atomic<bool> full{false};
sqlite3_vfs* real = nullptr;
sqlite3_vfs disk;
sqlite3_io_methods methods;

// The real file lies right after ours, in the space szOsFile asks for.
sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(sqlite3_file));
}
const sqlite3_io_methods& Of(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* f) { return Of(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 at) { return Of(f).xRead(Real(f), data, amount, at); }
// The flag is read on each write, so a change also reaches files that are already open. While it
// is set, no part of the data gets to the real file.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 at) {
    return full ? SQLITE_FULL : Of(f).xWrite(Real(f), data, amount, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Of(f).xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Of(f).xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f).xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Of(f).xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Of(f).xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Of(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Of(f).xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Of(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Of(f).xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** at) {
    return Of(f).xShmMap(Real(f), region, size, extend, at);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Of(f).xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Of(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Of(f).xShmUnmap(Real(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int amount, void** data) {
    return Of(f).xFetch(Real(f), at, amount, data);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* data) { return Of(f).xUnfetch(Real(f), at, data); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const int opened = real->xOpen(real, name, Real(file), flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so ours mirrors the real
    // file's: null when there is nothing to close.
    file->pMethods = Real(file)->pMethods ? &methods : nullptr;
    return opened;
}

}  // namespace

FullDisk::FullDisk() {
    // Must come before the registration below: after it the default would be this disk, and Open
    // would call itself.
    real = sqlite3_vfs_find(nullptr);
    disk = *real;
    disk.zName = "busline-full-disk";
    // Room for both files in one block: with an 8-byte sqlite3_file and a real file of 120 bytes,
    // SQLite is asked for 128.
    disk.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + real->szOsFile;
    disk.xOpen = Open;
    // The unix file system's own methods are of version 3.
    methods = {3,
               Close,
               Read,
               Write,
               Truncate,
               Sync,
               FileSize,
               Lock,
               Unlock,
               CheckReservedLock,
               FileControl,
               SectorSize,
               DeviceCharacteristics,
               ShmMap,
               ShmLock,
               ShmBarrier,
               ShmUnmap,
               Fetch,
               Unfetch};
    full = false;
    sqlite3_vfs_register(&disk, 1);
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&disk);
    full = false;
}

void FullDisk::SetFull(bool value) { full = value; }

}  // namespace testing_support
