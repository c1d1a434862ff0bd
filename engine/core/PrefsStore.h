#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/core/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;
class PrefsWriter;

enum class PrefType { Int, Float, String };

// The persisted key-value store: one flat, case-sensitive namespace of keys,
// each holding a 32-bit int, a 32-bit float or a string. Reads and writes hit
// the in-memory table at once; CommitFrame, called by the frame loop at the
// end of every frame, hands that frame's changes to a writer thread that
// commits them to SQLite in one transaction (PrefsWriter), so the frame never
// waits on the disk and a crash loses at most the last frame or two. The
// whole file is loaded at open.
//
// A store file that cannot be read is never deleted: it is renamed aside to
// "<name>.corrupt-<YYYYmmdd-HHMMSS>" with one log line, and a new empty store
// takes its place. A file that can be read but not written (read-only file
// or folder) is loaded and left untouched; the store then plays from memory.
// When no file can be kept at all, the store runs in memory.
class PrefsStore {
public:
    // An empty file keeps the store in memory only. Missing folders are created.
    PrefsStore(std::filesystem::path file, Log& log);
    // Commits what is pending and waits for it; logs when that failed, so
    // the last progress is lost.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    static PrefsStore& Get();

    // A missing key, or one holding another type, reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    std::optional<PrefType> TypeOf(const std::string& key) const;
    // Every key, in byte order.
    std::vector<std::string> Keys() const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Hands the changes since the last commit to the writer thread, which
    // writes them in one transaction, and returns at once; nothing to do when
    // nothing changed. A failed write is kept and retried at the next call.
    void CommitFrame();
    // Waits until the writer has tried everything handed so far.
    void WaitForWriter();
    // CommitFrame, then WaitForWriter.
    void Commit();
    // False when the store runs in memory only.
    bool persistent() const { return db_ != nullptr; }
    // True when a file was asked for but nothing will be written to it.
    bool losesProgress() const { return !file_.empty() && !db_; }
    // True while the last write failed (a full disk): the changes are kept in
    // memory and retried at every commit until one goes through.
    bool writesFailing() const;

private:
    using Value = PrefValue;
    enum class OpenResult { Opened, Busy, Failed };
    enum class Table { Absent, Ours, Foreign, Unreadable };

    void Set(const std::string& key, Value value);
    template <class T>
    const T* Find(const std::string& key) const;

    static bool SameValue(const Value& a, const Value& b);
    OpenResult Open(std::string& why);
    bool Writable(std::string& why);
    bool UseWriteAheadLog(std::string& why);
    bool PassesQuickCheck(std::string& why);
    Table InspectTable();
    bool EnsureTable(std::string& why);
    bool LoadReadOnly();
    bool LoadTable();
    bool Load();
    static std::optional<Value> ReadValue(sqlite3_stmt* row);
    bool StartWriter();
    void Close();
    void MoveAsideAndStartFresh(const std::string& why);
    std::filesystem::path AsideName() const;

    // Hands the changes since the last hand-off to the writer.
    void HandPending();
    void LogWriteOutcome();

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    std::unordered_set<std::string> dirty_;
    bool wipePending_ = false;
    // The writes failed when last looked at, so a success is news.
    bool failureLogged_ = false;

    sqlite3* db_ = nullptr;
    // Runs while db_ is open for writing.
    std::unique_ptr<PrefsWriter> writer_;
};

}  // namespace engine
