/*
 * Applies batches of key changes to SQLite, each attempt in one transaction. Hand queues a batch
 * under mutex_; TryQueued swaps the queue out, merges it into held_ and writes that with the lock
 * released. held_ and the prepared statements belong to whichever thread runs TryQueued, so they
 * need no lock. The handed and tried counts let Drain wait for an attempt to end, whether it
 * succeeded or not.
 */
#include "engine/core/PrefsWriter.h"

#include <sqlite3.h>

#include <string_view>

#include "engine/core/StorageWrites.h"
#include "engine/core/WorkerThreads.h"

namespace engine {
namespace {

// Statement parameters: key, type, value.
constexpr int kKeyParam = 1;
constexpr int kTypeParam = 2;
constexpr int kValueParam = 3;

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the text must outlive the
// step. Keys and strings live in held_, which is cleared only after the commit.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value) == SQLITE_OK;
}

// Widening is exact, so the float reads back bit for bit.
bool Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value) == SQLITE_OK;
}

bool Bind(sqlite3_stmt* statement, int index, const std::string& value) { return BindText(statement, index, value); }

}  // namespace

// The thread starts last, once every statement exists. When Prepare fails, the destructor
// finalizes those already made; finalizing a null one does nothing.
std::unique_ptr<PrefsWriter> PrefsWriter::Start(sqlite3* db) {
    std::unique_ptr<PrefsWriter> writer(new PrefsWriter(db));
    if (!writer->Prepare()) return nullptr;
    if (kWorkerThreads) writer->thread_ = std::thread([w = writer.get()] { w->Run(); });
    return writer;
}

PrefsWriter::PrefsWriter(sqlite3* db) : db_(db) {}

PrefsWriter::~PrefsWriter() {
    if (thread_.joinable()) {
        {
            // Set under the lock, so Run cannot miss the wake-up between testing its condition and
            // going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, remove_, removeAll_})
        sqlite3_finalize(statement);
}

bool PrefsWriter::Prepare() {
    const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    return prepare("BEGIN", &begin_) && prepare("COMMIT", &commit_) && prepare("ROLLBACK", &rollback_) &&
           prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &upsert_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &remove_) && prepare("DELETE FROM prefs", &removeAll_);
}

void PrefsWriter::Hand(Batch batch) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
        ++handedCount_;
    }
    // TryQueued locks mutex_ itself, so the scope above has to end first.
    if (!thread_.joinable()) return TryQueued();
    wake_.notify_one();
}

void PrefsWriter::Drain() {
    std::unique_lock lock(mutex_);
    // An empty queue would not do as the condition: it is emptied before the write begins.
    tried_.wait(lock, [this] { return triedCount_ == handedCount_; });
}

bool PrefsWriter::failing() const { return failing_; }

std::string PrefsWriter::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, {});
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Tests the queue and not stopping_, so batches handed before the stop still get their
        // try.
        if (queue_.empty()) return;
        lock.unlock();
        TryQueued();
        lock.lock();
    }
}

void PrefsWriter::TryQueued() {
    std::vector<Batch> taken;
    std::uint64_t takenCount = 0;
    {
        std::lock_guard lock(mutex_);
        taken.swap(queue_);
        // Read under the same lock as the swap. If batch 6 arrives while 5 is being written,
        // triedCount_ becomes 5 and Drain keeps waiting.
        takenCount = handedCount_;
    }
    Merge(taken);
    const bool written = WriteHeld();
    // Fetched before the rollback, which would replace the connection's error message.
    const std::string why = written ? std::string() : sqlite3_errmsg(db_);
    if (!written) Step(rollback_);
    std::lock_guard lock(mutex_);
    // failing_ still holds the previous outcome here, so only the first failure of a run is
    // recorded.
    if (!written && !failing_) failure_ = why;
    failing_ = !written;
    triedCount_ = takenCount;
    tried_.notify_all();
}

// Later batches win; a wipe forgets what came before it.
void PrefsWriter::Merge(std::vector<Batch>& batches) {
    for (Batch& batch : batches) {
        if (batch.wipe) {
            held_.clear();
            heldWipe_ = true;
        }
        // A deletion is stored as an empty value, not erased from held_, so that it reaches the
        // table.
        for (auto& [key, value] : batch.writes) held_.insert_or_assign(std::move(key), std::move(value));
    }
}

bool PrefsWriter::WriteHeld() {
    // With nothing held, an empty batch counts as written and opens no transaction.
    if (!heldWipe_ && held_.empty()) return true;
    if (!Step(begin_)) return false;
    if (heldWipe_ && !Step(removeAll_)) return false;
    for (const auto& [key, value] : held_)
        if (!WriteKey(key, value)) return false;
    if (!Step(commit_)) return false;
    // Reached only after the commit; any earlier return leaves the changes held for the next try.
    held_.clear();
    heldWipe_ = false;
    StorageWrites::Note();
    return true;
}

bool PrefsWriter::WriteKey(const std::string& key, const std::optional<PrefValue>& value) {
    sqlite3_stmt* statement = value ? upsert_ : remove_;
    bool bound = BindText(statement, kKeyParam, key);
    if (value) {
        // The type column stores the variant's index, so reordering PrefValue's alternatives would
        // change the number written for a type.
        bound = bound && Bind(upsert_, kTypeParam, static_cast<int>(value->index())) &&
                std::visit([&](const auto& v) { return Bind(upsert_, kValueParam, v); }, *value);
    }
    if (!bound) {
        sqlite3_clear_bindings(statement);
        return false;
    }
    return Step(statement);
}

bool PrefsWriter::Step(sqlite3_stmt* statement) {
    // The result is saved before the reset, which readies the statement for new bindings.
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result == SQLITE_DONE;
}

}  // namespace engine
