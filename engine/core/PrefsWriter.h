#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Writes the store's changes to its open SQLite file on a thread of its own,
// so a frame never waits on the disk (nor on the write-ahead log's
// checkpoints, which SQLite runs in the committing thread). Each wake-up
// commits everything handed since the last one in one transaction: one a
// frame while the writer keeps up, so a kill loses at most the last frame or
// two and never parts what one frame wrote. A failed transaction is rolled
// back and kept, merged with what comes next, and tried again at the next
// hand-off. Where there are no threads (the browser) each hand-off is
// committed in place.
class PrefsWriter {
public:
    // One frame's changes: a key without a value is deleted; `wipe` deletes
    // every key first.
    struct Batch {
        bool wipe = false;
        std::vector<std::pair<std::string, std::optional<PrefValue>>> writes;
    };

    // Nothing when the statements cannot be prepared on `db`, which stays the
    // caller's to close after the writer is gone.
    static std::unique_ptr<PrefsWriter> Start(sqlite3* db);
    // Tries what is handed, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Returns at once; an empty batch asks for a retry of what failed.
    void Hand(Batch batch);
    // Waits until everything handed so far has been tried.
    void Drain();
    // What is held back after a failed try.
    bool failing() const;
    // Why the writes began to fail, once per run of failures; empty otherwise.
    std::string TakeFailure();

private:
    explicit PrefsWriter(sqlite3* db);
    bool Prepare();
    void Run();
    // Commits what is queued, on the writer's thread or, without one, in place.
    void TryQueued();
    void Merge(std::vector<Batch>& batches);
    bool WriteHeld();
    bool WriteKey(const std::string& key, const std::optional<PrefValue>& value);
    bool Step(sqlite3_stmt* statement);

    sqlite3* db_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;

    // The writer thread's own: what it has taken and not yet committed.
    bool heldWipe_ = false;
    std::map<std::string, std::optional<PrefValue>> held_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable tried_;
    std::vector<Batch> queue_;
    std::uint64_t handedCount_ = 0;
    std::uint64_t triedCount_ = 0;
    // Read every frame without the lock.
    std::atomic<bool> failing_ = false;
    std::string failure_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
