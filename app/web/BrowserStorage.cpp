#include "app/web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/core/StorageWrites.h"

namespace app {
namespace {

// The page's own JavaScript, which clang-format would read as C++.
// clang-format off
// A copy asked for while one runs is made when that one ends, so the last
// write is never left out.
EM_JS(void, MountFolder, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    const store = { running: false, again: false };
    Module.buslineSyncStore = () => {
        if (store.running) return void(store.again = true);
        store.running = true;
        FS.syncfs(false, (error) => {
            store.running = false;
            if (error) console.warn('[BrowserStorage] cannot write the data folder back: ' + error);
            if (store.again) {
                store.again = false;
                Module.buslineSyncStore();
            }
        });
    };
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') Module.buslineSyncStore();
    });
    FS.syncfs(true, (error) => {
        if (error) console.warn('[BrowserStorage] cannot read the data folder back: ' + error);
        Module.buslineStart();
    });
});

EM_JS(void, SyncFolder, (), { Module.buslineSyncStore(); });
// clang-format on

}  // namespace

void BrowserStorage::Mount() { MountFolder(folder_.c_str()); }

void BrowserStorage::SyncIfWritten() {
    const std::uint64_t written = engine::StorageWrites::Count();
    if (written == synced_) return;
    synced_ = written;
    SyncFolder();
}

}  // namespace app
