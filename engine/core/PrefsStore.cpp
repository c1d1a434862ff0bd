/*
 * Keeps the values in memory and mirrors changes to a SQLite file through a writer. The
 * constructor opens the file, checks it, loads its rows and starts the writer; if that fails, it
 * plays from memory or moves the file aside and starts a new one. Setters change values_ and note
 * the key in dirty_, and getters read values_ alone. CommitFrame hands the noted changes to the
 * writer as one batch, and Commit also waits for it. A null writer_ means memory only.
 */
#include "engine/core/PrefsStore.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsWriter.h"
#include "engine/core/TextExcerpt.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = "PrefsStore";

// The browser's C++ library has no std::bit_cast yet.
std::uint32_t Bits(float value) {
    static_assert(sizeof(float) == sizeof(std::uint32_t));
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Another copy of the game holding the file gets this long before we give up on it.
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr std::array<std::string_view, 3> kColumns = {"key", "type", "value"};
// SQLite's write-ahead log and its shared-memory index, which lie beside the store under its name
// plus these endings.
constexpr std::array<std::string_view, 2> kCompanionSuffixes = {"-wal", "-shm"};
constexpr int kFirstAsideSuffix = 2;
// Result columns, in kColumns' order.
constexpr int kKeyColumn = 0;
constexpr int kTypeColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kTableInfoNameColumn = 1;
// Of the quick check's finding, shown in the log line that sets the file aside.
constexpr std::size_t kLongestFinding = 200;

// The view points into SQLite's memory and ends with the next step or finalize, so callers copy
// what they keep. The text is fetched before its length because fetching may convert the value.
// NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// A failed prepare leaves the statement null, which sqlite3_finalize accepts, so callers may
// finalize either way.
bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
}

bool IsBusy(sqlite3* db) {
    const int code = sqlite3_errcode(db);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path named = file;
    named += std::string(suffix);
    return named;
}

// Looks at a symbolic link itself, so a dangling one counts as there; a path that cannot be
// examined counts as absent.
bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

template <class T>
T ValueOr(const T* found, const T& fallback) {
    return found ? *found : fallback;
}

// The plain reason, where the permissions give one.
std::string WhyUnwritable(const fs::path& file, const std::string& fallback) {
    // A bare file name has an empty parent, meaning the current folder. The folder is tested first
    // because SQLite has to create its log beside the file, however writable the file is.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK) != 0) return "its folder is read-only";
    if (::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    return fallback;
}

// "path" as the path part of a file: URI.
std::string UriPath(const fs::path& file) {
    std::string uri;
    // Unsigned, since isalnum is undefined for negative values. Other bytes become %XX: "my save?"
    // turns into "my%20save%3F", so the question mark cannot start the query part.
    for (const unsigned char c : file.string()) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    if (file_.empty()) return;
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    // Asked before Open, which creates a missing file and would make it seem to have been there.
    const bool existed = Exists(file_);
    std::string why;
    const OpenResult result = Open(why);
    if (result == OpenResult::Opened) return;
    // A file in use is left in place: moving it aside would take it from under whoever holds it.
    if (result == OpenResult::Busy) {
        log_.WriteTagged(
            kTag, fmt::format("store file {} is in use elsewhere ({}); running in memory only", file_.string(), why));
        return;
    }
    if (!existed) {
        log_.WriteTagged(kTag, fmt::format("cannot create store file {} ({}); running in memory only; "
                                           "progress will not be saved",
                                           file_.string(), why));
        return;
    }
    // A file we can read but not write keeps the player's progress: play it
    // from memory and leave the file as it is.
    if (LoadReadOnly()) {
        log_.WriteTagged(kTag, fmt::format("store file {} cannot be written ({}); playing from memory, "
                                           "progress will not be saved",
                                           file_.string(), WhyUnwritable(file_, why)));
        return;
    }
    MoveAsideAndStartFresh(why);
}

PrefsStore::~PrefsStore() {
    // The order matters: Commit drains the writer, so the check sees how the last batch went, and
    // Close comes last because it drops the writer that the check asks.
    Commit();
    if (writesFailing())
        log_.WriteTagged(kTag, fmt::format("the last progress could not be saved to {}", file_.string()));
    Close();
}

bool PrefsStore::writesFailing() const { return writer_ && writer_->failing(); }

PrefsStore& PrefsStore::Get() { return Engine::Current().prefs(); }

template <class T>
const T* PrefsStore::Find(const std::string& key) const {
    // A key stored under another type counts as missing: GetInt on a stored float gives the
    // default.
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const { return ValueOr(Find<int>(key), defaultValue); }

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    return ValueOr(Find<float>(key), defaultValue);
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return ValueOr(Find<std::string>(key), defaultValue);
}

void PrefsStore::SetInt(const std::string& key, int value) { Set(key, value); }

void PrefsStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void PrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PrefsStore::Set(const std::string& key, Value value) {
    // Rewriting the same value every frame costs no transaction.
    const auto found = values_.find(key);
    if (found != values_.end() && SameValue(found->second, value)) return;
    values_.insert_or_assign(key, std::move(value));
    dirty_.insert(key);
}

// Floats compare bit for bit, so a NaN written every frame is written once.
bool PrefsStore::SameValue(const Value& a, const Value& b) {
    // By bits 0.0 and -0.0 differ, so going from one to the other is written although == calls
    // them equal. Values of different types never match, so int 1 replaces float 1.0.
    const auto* x = std::get_if<float>(&a);
    const auto* y = std::get_if<float>(&b);
    if (x && y) return Bits(*x) == Bits(*y);
    return a == b;
}

std::optional<PrefType> PrefsStore::TypeOf(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    // Rests on the variant listing its alternatives in PrefType's order; reordering either one
    // would report wrong types.
    return static_cast<PrefType>(found->second.index());
}

std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

void PrefsStore::DeleteKey(const std::string& key) {
    // The key is noted with no value behind it, which HandPending turns into a removal. Deleting
    // an unknown key writes nothing.
    if (values_.erase(key) > 0) dirty_.insert(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Changes noted before the wipe are void. Keys set after it are noted afresh and travel in the
    // same batch as the wipe flag.
    dirty_.clear();
    wipePending_ = true;
}

void PrefsStore::CommitFrame() {
    // In memory-only mode the notes are dropped so that dirty_ does not grow; values_ still serves
    // the getters.
    if (!writer_) {
        dirty_.clear();
        wipePending_ = false;
        return;
    }
    // While the writer is failing, a frame without changes still hands over an empty batch and
    // looks at the outcome, so a recovery is logged without waiting for a new change.
    if (dirty_.empty() && !wipePending_ && !writer_->failing()) return;
    HandPending();
    LogWriteOutcome();
}

void PrefsStore::WaitForWriter() {
    if (!writer_) return;
    writer_->Drain();
    LogWriteOutcome();
}

void PrefsStore::Commit() {
    CommitFrame();
    WaitForWriter();
}

void PrefsStore::HandPending() {
    PrefsWriter::Batch batch;
    batch.wipe = std::exchange(wipePending_, false);
    batch.writes.reserve(dirty_.size());
    // Each key goes once, in its latest state: set to 1, then to 2, then deleted within a frame
    // gives one entry without a value.
    for (const auto& key : dirty_) {
        const auto found = values_.find(key);
        batch.writes.emplace_back(key, found == values_.end() ? std::nullopt : std::optional<Value>(found->second));
    }
    dirty_.clear();
    writer_->Hand(std::move(batch));
}

void PrefsStore::LogWriteOutcome() {
    const std::string why = writer_->TakeFailure();
    if (!why.empty()) {
        log_.WriteTagged(kTag, fmt::format("cannot write the store ({}); progress is kept in memory and the "
                                           "writes are retried",
                                           why));
        failureLogged_ = true;
        return;
    }
    // The recovery line appears only after a logged failure, and once, when the writer no longer
    // reports failing.
    if (!failureLogged_ || writer_->failing()) return;
    failureLogged_ = false;
    log_.WriteTagged(kTag, "the store is written again; progress is saved");
}

PrefsStore::OpenResult PrefsStore::Open(std::string& why) {
    const int opened = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Checked before anything is written, so a damaged file is moved aside byte for byte.
    const bool ready = opened == SQLITE_OK && Writable(why) && PassesQuickCheck(why) && EnsureTable(why) &&
                       UseWriteAheadLog(why) && Load() && StartWriter();
    if (ready) return OpenResult::Opened;
    // Load may have taken in rows before it or a later step failed.
    values_.clear();
    // The message and the busy code live in the connection, so both are read before Close. SQLite
    // usually gives a connection even when opening fails; without one, only the result code can be
    // explained.
    if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    const bool busy = db_ && IsBusy(db_);
    Close();
    return busy ? OpenResult::Busy : OpenResult::Failed;
}

bool PrefsStore::Writable(std::string& why) {
    // Set before the checks that follow, so their statements wait for a lock instead of failing at
    // once.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite falls back to a read-only connection when the file may not be written, and the open
    // still succeeds.
    if (sqlite3_db_readonly(db_, "main") == 0) return true;
    why = "the file is read-only";
    return false;
}

// SQLite answers with the mode it kept when it cannot switch (a folder
// where the log file cannot be created), so the answer is checked.
bool PrefsStore::UseWriteAheadLog(std::string& why) {
    sqlite3_stmt* mode = nullptr;
    const bool wal = Prepare(db_, "PRAGMA journal_mode=WAL", &mode) && sqlite3_step(mode) == SQLITE_ROW &&
                     ColumnText(mode, 0) == "wal";
    sqlite3_finalize(mode);
    if (!wal) {
        why = "its folder is read-only";
        return false;
    }
    // With a write-ahead log, NORMAL syncs at checkpoints rather than at each commit: a power cut
    // may lose the latest commits but does not damage the database.
    return sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// `why` gets the check's own first finding: SQLite's last error would be
// "not an error", the check having run.
bool PrefsStore::PassesQuickCheck(std::string& why) {
    sqlite3_stmt* check = nullptr;
    // A sound database answers with the single row "ok". If the check cannot run at all, why stays
    // untouched and Open takes SQLite's own message.
    const bool ran = Prepare(db_, "PRAGMA quick_check", &check) && sqlite3_step(check) == SQLITE_ROW;
    const std::string finding = ran ? std::string(ColumnText(check, 0)) : std::string();
    sqlite3_finalize(check);
    if (ran && finding != "ok") why = "its quick check found: " + TextExcerpt(finding, kLongestFinding);
    return ran && finding == "ok";
}

PrefsStore::Table PrefsStore::InspectTable() {
    sqlite3_stmt* info = nullptr;
    if (!Prepare(db_, "PRAGMA table_info(prefs)", &info)) return Table::Unreadable;
    std::vector<std::string> columns;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(info)) == SQLITE_ROW) columns.emplace_back(ColumnText(info, kTableInfoNameColumn));
    sqlite3_finalize(info);
    // A missing table gives no rows and a normal end. A read error may also give no rows, and must
    // not pass for Absent, or EnsureTable would try to create the table.
    if (stepped != SQLITE_DONE) return Table::Unreadable;
    if (columns.empty()) return Table::Absent;
    if (std::equal(columns.begin(), columns.end(), kColumns.begin(), kColumns.end())) return Table::Ours;
    return Table::Foreign;
}

bool PrefsStore::EnsureTable(std::string& why) {
    switch (InspectTable()) {
        case Table::Ours: return true;
        case Table::Absent: return sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK;
        case Table::Foreign: why = "its prefs table has other columns"; return false;
        case Table::Unreadable: return false;
    }
    return false;
}

// Tried in order: a plain read-only open sees what a crash left in the
// write-ahead log; where the log's index cannot be created (a read-only
// folder), the file alone is read as it stands.
bool PrefsStore::LoadReadOnly() {
    const std::array<std::string, 2> addresses = {file_.string(), "file:" + UriPath(file_) + "?immutable=1"};
    for (const auto& address : addresses) {
        const int opened = sqlite3_open_v2(address.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::string ignored;
        const bool loaded = opened == SQLITE_OK && PassesQuickCheck(ignored) && LoadTable();
        Close();
        if (loaded) return true;
        // Rows from an attempt that broke off must not mix with the next attempt or with a fresh
        // store.
        values_.clear();
    }
    return false;
}

bool PrefsStore::LoadTable() {
    const Table table = InspectTable();
    // Nothing can be created in a read-only file, so one without the table counts as an empty
    // store.
    return table == Table::Absent || (table == Table::Ours && Load());
}

bool PrefsStore::Load() {
    sqlite3_stmt* rows = nullptr;
    if (!Prepare(db_, "SELECT key, type, value FROM prefs", &rows)) return false;
    int ignored = 0;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(rows)) == SQLITE_ROW) {
        auto value = ReadValue(rows);
        if (value) values_.emplace(std::string(ColumnText(rows, kKeyColumn)), std::move(*value));
        ignored += value ? 0 : 1;
    }
    sqlite3_finalize(rows);
    if (ignored > 0)
        log_.WriteTagged(kTag, fmt::format("ignored {} stored value(s) whose type did not match", ignored));
    // Another ending is a read error, so a table read halfway counts as failed even though some
    // rows were taken in.
    return stepped == SQLITE_DONE;
}

std::optional<PrefsStore::Value> PrefsStore::ReadValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, kTypeColumn);
    // The value column is declared without a type, so SQLite keeps the storage class each value
    // was written with; it has to agree with the type column.
    const int storage = sqlite3_column_type(row, kValueColumn);
    if (type == static_cast<int>(PrefType::Int) && storage == SQLITE_INTEGER) {
        // Read at full width: 3000000000 is above the int maximum of 2147483647, so it ends as
        // nullopt and is counted as ignored instead of wrapping.
        const sqlite3_int64 wide = sqlite3_column_int64(row, kValueColumn);
        const bool fits = wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
        if (fits) return static_cast<int>(wide);
    }
    if (type == static_cast<int>(PrefType::Float) && storage == SQLITE_FLOAT)
        return static_cast<float>(sqlite3_column_double(row, kValueColumn));
    // SQLite keeps a NaN as NULL, and no other float becomes NULL.
    if (type == static_cast<int>(PrefType::Float) && storage == SQLITE_NULL)
        return std::numeric_limits<float>::quiet_NaN();
    if (type == static_cast<int>(PrefType::String) && storage == SQLITE_TEXT)
        return std::string(ColumnText(row, kValueColumn));
    return std::nullopt;
}

bool PrefsStore::StartWriter() {
    writer_ = PrefsWriter::Start(db_);
    return writer_ != nullptr;
}

void PrefsStore::Close() {
    // The writer was started on db_, so it goes before the connection closes. sqlite3_close
    // accepts null, so a second Close does no harm.
    writer_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

void PrefsStore::MoveAsideAndStartFresh(const std::string& why) {
    const fs::path aside = AsideName();
    std::error_code ec;
    // Open and LoadReadOnly have closed their connections by now, so this store no longer holds
    // the file it renames.
    fs::rename(file_, aside, ec);
    if (ec) {
        log_.WriteTagged(kTag, fmt::format("store file {} was unreadable ({}) and cannot be moved aside ({}); "
                                           "running in memory only",
                                           file_.string(), why, ec.message()));
        return;
    }
    // Its journal must go with it, or SQLite would replay it into the new store.
    for (const auto suffix : kCompanionSuffixes)
        if (Exists(WithSuffix(file_, suffix))) fs::rename(WithSuffix(file_, suffix), WithSuffix(aside, suffix), ec);
    std::string freshWhy;
    // The old name is free now, so Open creates an empty store there. If it fails, writer_ stays
    // null and play goes on in memory.
    if (Open(freshWhy) != OpenResult::Opened) {
        log_.WriteTagged(kTag, fmt::format("store file was unreadable ({}); moved aside to {}, and a new one cannot "
                                           "be created ({}); running in memory only",
                                           why, aside.filename().string(), freshWhy));
        return;
    }
    log_.WriteTagged(kTag, fmt::format("store file was unreadable ({}); moved aside to {}, starting empty", why,
                                       aside.filename().string()));
}

fs::path PrefsStore::AsideName() const {
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    const fs::path base = WithSuffix(file_, ".corrupt-" + stamp);
    fs::path candidate = base;
    // Files set aside within the same second share a stamp: the second gets "-2", the third "-3",
    // so an earlier copy is not overwritten.
    for (int suffix = kFirstAsideSuffix; Exists(candidate); ++suffix)
        candidate = WithSuffix(base, fmt::format("-{}", suffix));
    return candidate;
}

}  // namespace engine
