/*
 * Checks that the preference store keeps typed values across reopening, writes them in whole
 * batches, and protects the player's file when it is damaged, locked or read-only. A fixture gives
 * each test its own folder and one log shared by the stores it opens, so the number of log lines
 * is part of what is checked. Tests write through the store, then look at the file from outside
 * with a second SQLite connection or by comparing raw bytes. Commit writes before it returns,
 * whereas frame commits go through a writer that must be waited for. Destroying a store commits
 * too, so the inner blocks mark saves.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "tests/support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PrefsStore;
using engine::PrefType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr double kFrame = 1.0 / 60.0;

// A second connection to the store file, as another reader would see it.
class RawDb {
public:
    // SQLite creates a missing file once something is written, which the tests that prepare a
    // store file by hand rely on.
    explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    // Not copyable, because two copies would close the same connection.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        // A failed ASSERT leaves only this function, and the calling test runs on.
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    std::int64_t Scalar(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        // -1 stands for a failed query or one without rows, so it can't be mistaken for a count of
        // 0.
        std::int64_t value = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        // Finalizing ends the read, so the next call sees newer commits and no read lock lingers
        // to hold up the store's writer. It does nothing for a null statement.
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

class PrefsStoreTest : public ::testing::Test {
protected:
    PrefsStoreTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Names of parameterized tests contain slashes, which would otherwise split the folder
        // name into nested paths.
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / ("busline-prefs-" + std::to_string(::getpid()) + "-" + name);
        // The process id keeps parallel runs apart, but ids are reused, so a folder left by an
        // earlier run is cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~PrefsStoreTest() override { fs::remove_all(dir_); }

    fs::path file() const { return dir_ / "prefs.sqlite"; }
    // Stores opened here share the fixture's log, so its lines add up over reopenings. The store
    // commits when the returned pointer is released.
    std::unique_ptr<PrefsStore> Open() { return std::make_unique<PrefsStore>(file(), log_); }

    // Files in the folder other than the store and its journal.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) found.push_back(entry.path());
        // Directory iteration has no defined order, so sorting makes the result repeatable.
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir_;
    Log log_{{}, false};
};

TEST_F(PrefsStoreTest, ValuesOfEveryTypeSurviveReopening) {
    const std::string longText(1 << 20, 'x');
    // The NUL is appended as a character because a std::string built from a literal would stop at
    // it. Code that measures the text as a C string would lose the part after it.
    const std::string awkward = std::string("caf\xc3\xa9 \"quoted\" ") + '\0' + " after nul";
    {
        auto store = Open();
        ASSERT_TRUE(store->persistent());
        store->SetInt("Coins", 12345);
        store->SetInt("Min", std::numeric_limits<int>::min());
        store->SetFloat("Volume", 0.1f);
        store->SetString("Long", longText);
        store->SetString("Awkward", awkward);
        store->SetString("Empty", "");
        store->Commit();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("Coins"), 12345);
    EXPECT_EQ(store->GetInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store->GetString("Long"), longText);
    EXPECT_EQ(store->GetString("Awkward"), awkward);
    // The type is checked instead of the value, since a missing key would read as an empty string
    // too.
    EXPECT_EQ(store->TypeOf("Empty"), PrefType::String);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PrefsStoreTest, FloatsRoundTripBitForBit) {
    const std::vector<float> values = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity()};
    {
        auto store = Open();
        // No Commit here: closing the block destroys the store, which writes the values.
        for (std::size_t i = 0; i < values.size(); ++i) store->SetFloat("f" + std::to_string(i), values[i]);
    }
    auto store = Open();
    // Comparing bits tells -0.0 from 0.0, which compare equal as floats. The NaN default matches
    // none of the stored patterns, so a lost key can't pass.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f" + std::to_string(i), std::nanf(""))),
                  std::bit_cast<std::uint32_t>(values[i]))
            << "value " << values[i];
}

TEST_F(PrefsStoreTest, DestroyingTheStoreCommitsWhatIsPending) {
    // The temporary store dies at the end of this statement, so its write is in the file before
    // the next line opens another.
    Open()->SetInt("Level", 7);
    EXPECT_EQ(Open()->GetInt("Level"), 7);
}

struct WrongTypeCase {
    // Used only as the name of the test instance; the type decides what is stored.
    const char* stored;
    PrefType type;
};

class PrefsStoreTypedReads : public PrefsStoreTest, public ::testing::WithParamInterface<WrongTypeCase> {};

TEST_P(PrefsStoreTypedReads, OnlyTheStoredTypeReadsBackAndOthersReadAsDefaults) {
    auto store = Open();
    const auto [name, type] = GetParam();
    if (type == PrefType::Int) store->SetInt("k", 5);
    if (type == PrefType::Float) store->SetFloat("k", 2.5f);
    if (type == PrefType::String) store->SetString("k", "text");

    EXPECT_TRUE(store->HasKey("k"));
    EXPECT_EQ(store->TypeOf("k"), type);
    // The defaults differ both from the stored values and from the built-in 0 and empty string, so
    // the result shows which source was read.
    EXPECT_EQ(store->GetInt("k", -1), type == PrefType::Int ? 5 : -1);
    EXPECT_EQ(store->GetFloat("k", -1.5f), type == PrefType::Float ? 2.5f : -1.5f);
    EXPECT_EQ(store->GetString("k", "dflt"), type == PrefType::String ? "text" : "dflt");
}

INSTANTIATE_TEST_SUITE_P(Types, PrefsStoreTypedReads,
                         ::testing::Values(WrongTypeCase{"int", PrefType::Int}, WrongTypeCase{"float", PrefType::Float},
                                           WrongTypeCase{"string", PrefType::String}),
                         [](const auto& info) { return std::string(info.param.stored); });

TEST_F(PrefsStoreTest, MissingKeysReadAsDefaultsAndKeysAreCaseSensitive) {
    auto store = Open();
    store->SetInt("Sound", 1);
    EXPECT_FALSE(store->HasKey("sound"));
    // The getters can't tell a missing key from a stored 0 or empty string, but TypeOf and HasKey
    // can.
    EXPECT_EQ(store->TypeOf("sound"), std::nullopt);
    EXPECT_EQ(store->GetInt("sound"), 0);
    EXPECT_EQ(store->GetFloat("sound"), 0.0f);
    EXPECT_EQ(store->GetString("sound"), "");
    EXPECT_EQ(store->GetInt("sound", 9), 9);
}

TEST_F(PrefsStoreTest, ReplacingAValueWithAnotherTypeChangesItsType) {
    {
        auto store = Open();
        store->SetInt("k", 3);
        // Committing first puts an integer row in the file, so the string has to replace a stored
        // row and not just a pending change.
        store->Commit();
        store->SetString("k", "three");
    }
    auto store = Open();
    EXPECT_EQ(store->TypeOf("k"), PrefType::String);
    EXPECT_EQ(store->GetInt("k", -1), -1);
}

TEST_F(PrefsStoreTest, WritesReachTheFileOnlyAtCommitAllTogether) {
    auto store = Open();
    RawDb reader(file());
    for (int i = 0; i < 50; ++i) store->SetInt("key" + std::to_string(i), i);
    // A count of 0 rather than -1 shows that opening the store already created the table, while
    // the 50 values are still pending.
    EXPECT_EQ(reader.Scalar("SELECT count(*) FROM prefs"), 0);
    store->Commit();
    EXPECT_EQ(reader.Scalar("SELECT count(*) FROM prefs"), 50);
    EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'key42'"), 42);
}

TEST_F(PrefsStoreTest, CommitWithoutChangesLeavesTheFileUntouched) {
    auto store = Open();
    store->SetInt("Coins", 10);
    store->Commit();
    RawDb reader(file());
    // For one connection this number changes when another connection commits to the file. Values
    // are comparable only within the same connection, so a single reader is kept throughout.
    const auto before = reader.Scalar("PRAGMA data_version");

    store->Commit();
    // Setting an equal value and deleting an absent key must both count as no change.
    store->SetInt("Coins", 10);
    store->DeleteKey("absent");
    store->Commit();
    EXPECT_EQ(reader.Scalar("PRAGMA data_version"), before) << "no change, so no transaction";

    store->SetInt("Coins", 11);
    store->Commit();
    EXPECT_NE(reader.Scalar("PRAGMA data_version"), before);
}

TEST_F(PrefsStoreTest, DeletionsPersist) {
    {
        auto store = Open();
        for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
        store->Commit();
        // The row is already in the file, so this deletion must reach the file and not merely
        // cancel a pending write.
        store->DeleteKey("b");
    }
    {
        auto store = Open();
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c"}));
        store->DeleteAll();
        // The clearing and this write are saved together when the block ends. The clearing has to
        // come first, or the new key would vanish with the old ones.
        store->SetString("d", "kept");
    }
    EXPECT_THAT(Open()->Keys(), ElementsAre("d"));
}

TEST_F(PrefsStoreTest, KeysAreListedInByteOrder) {
    auto store = Open();
    for (const char* key : {"b", "B", "a", "ab", "_"}) store->SetInt(key, 0);
    // Bytes decide: B is 0x42, underscore 0x5F and a 0x61, so capitals precede the underscore and
    // lower case follows it. A prefix such as a comes before ab.
    EXPECT_THAT(store->Keys(), ElementsAre("B", "_", "a", "ab", "b"));
}

// Ways a player's file can be unreadable; each writes one into `file`.
struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
    // What the log line gives as the reason.
    const char* reason;
};

void WriteGarbage(const fs::path& file) {
    std::string bytes;
    // The pattern is fixed, so repeated calls write the same bytes. It starts 7, 138, 13, which is
    // not the header of an SQLite file.
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 131 + 7) % 256));
    ASSERT_TRUE(engine::WriteFileAtomically(file, bytes));
}

void WriteWrongShape(const fs::path& file) {
    RawDb db(file);
    // The database itself is valid and the table has the expected name, so only a look at the
    // columns shows that it can't be used.
    db.Exec("CREATE TABLE prefs(name TEXT, data BLOB)");
    db.Exec("INSERT INTO prefs VALUES('Coins', x'0102')");
}

// A real database whose pages after the first are overwritten.
void WriteCorruptPages(const fs::path& file) {
    {
        // The inner block closes the connection before the file is read back and rewritten as
        // plain bytes.
        RawDb db(file);
        db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
        // Two thousand rows make the database span more than two pages, which the size check below
        // confirms, so there is content to damage beyond the first.
        db.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                "INSERT INTO prefs SELECT 'key' || i, 0, i FROM n");
    }
    auto bytes = engine::ReadWholeFile(file);
    ASSERT_TRUE(bytes);
    constexpr std::size_t kPage = 4096;
    ASSERT_GT(bytes->size(), 2 * kPage);
    // Starting at the second page spares the header and the table definition. The file still opens
    // and its columns look right, so the damage shows up only when the pages themselves are
    // checked.
    for (std::size_t i = kPage; i < bytes->size(); ++i) (*bytes)[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(engine::WriteFileAtomically(file, *bytes));
}

class PrefsStoreDamaged : public PrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsStoreDamaged, FileIsMovedAsideIntactAndTheStoreStartsEmptyAndWorks) {
    GetParam().damage(file());
    // Read before the store opens, because opening moves the file away.
    const auto original = engine::ReadWholeFile(file());
    ASSERT_TRUE(original);
    {
        auto store = Open();
        EXPECT_TRUE(store->persistent());
        EXPECT_TRUE(store->Keys().empty());
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_THAT(log_.lines()[0], StartsWith("[PrefsStore] store file was unreadable"));
        EXPECT_THAT(log_.lines()[0], HasSubstr("starting empty"));
        EXPECT_THAT(log_.lines()[0], HasSubstr(std::string("(") + GetParam().reason));
        // SQLite gives this text when a connection has no error, so finding it would mean that the
        // reason was fetched from the wrong place or too late.
        EXPECT_THAT(log_.lines()[0], Not(HasSubstr("not an error")));
        store->SetInt("Coins", 30);
    }
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The name carries eight digits, a dash and six more, with an optional number at the end to
    // tell apart names that would otherwise be equal.
    EXPECT_TRUE(
        std::regex_match(aside[0].filename().string(), std::regex(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)")))
        << aside[0];
    EXPECT_THAT(log_.lines()[0], HasSubstr(aside[0].filename().string()));
    EXPECT_TRUE(engine::ReadWholeFile(aside[0]) == original) << "the set-aside file must keep its bytes";

    // Reads what the replacement store saved when the block above closed, which proves that the
    // new file is a working one.
    EXPECT_EQ(Open()->GetInt("Coins"), 30);
    EXPECT_EQ(log_.lines().size(), 1u) << "the new store opens cleanly";
}

// The three cases fail at successive depths: SQLite rejects the file, the columns differ, or the
// page check finds faults. The last reason ends in a colon because the findings follow it.
INSTANTIATE_TEST_SUITE_P(Damage, PrefsStoreDamaged,
                         ::testing::Values(DamageCase{"Garbage", WriteGarbage, "file is not a database"},
                                           DamageCase{"WrongShape", WriteWrongShape,
                                                      "its prefs table has other columns"},
                                           DamageCase{"CorruptPages", WriteCorruptPages, "its quick check found: "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, RepeatedDamageNeverOverwritesAnEarlierSetAside) {
    WriteGarbage(file());
    const std::string first = engine::ReadWholeFile(file()).value_or("");
    // Opening sets the garbage aside and leaves a fresh store, which the next line damages again.
    // Both openings can fall within the same second, so a name made from the time alone could
    // collide.
    Open();
    ASSERT_TRUE(engine::WriteFileAtomically(file(), "second damaged file"));
    Open();
    std::vector<std::string> contents;
    for (const auto& path : AsideFiles()) contents.push_back(engine::ReadWholeFile(path).value_or(""));
    EXPECT_THAT(contents, ::testing::UnorderedElementsAre(first, "second damaged file"));
}

TEST_F(PrefsStoreTest, StoredValuesOfTheWrongTypeAreSkippedWithOneLine) {
    {
        RawDb db(file());
        db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
        // Type 0 is an integer. Text under that type, 9999999999, which exceeds the int maximum of
        // 2147483647, and the unknown type 7 make up the three skipped rows. They share one log
        // line, and the good row survives.
        db.Exec("INSERT INTO prefs VALUES('good', 0, 4), ('text-as-int', 0, 'abc'), ('too-wide', 0, 9999999999), "
                "('unknown-type', 7, 1)");
    }
    auto store = Open();
    EXPECT_THAT(store->Keys(), ElementsAre("good"));
    EXPECT_THAT(log_.lines(), ElementsAre("[PrefsStore] ignored 3 stored value(s) whose type did not match"));
    EXPECT_TRUE(AsideFiles().empty()) << "a readable store is kept, not moved aside";
}

TEST_F(PrefsStoreTest, AStoreLockedByAnotherProcessIsNeitherMovedNorChanged) {
    {
        RawDb db(file());
        db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
        db.Exec("INSERT INTO prefs VALUES('Coins', 0, 5)");
    }
    const auto original = engine::ReadWholeFile(file());
    {
        RawDb holder(file());
        // An exclusive lock on this file keeps other connections from reading as well as writing.
        // The store therefore can't load its values and must not mistake that for damage.
        holder.Exec("BEGIN EXCLUSIVE");
        auto store = Open();
        EXPECT_FALSE(store->persistent());
        EXPECT_EQ(log_.lines().size(), 1u);
        // Stays in memory. The store is destroyed before the holder, so its closing commit runs
        // while the lock is still held, and the 99 must not reach the file.
        store->SetInt("Coins", 99);
    }
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_TRUE(engine::ReadWholeFile(file()) == original) << "a locked store must not be written";
    EXPECT_EQ(Open()->GetInt("Coins"), 5);
}

// What cannot be written is still the player's progress: it is loaded, played
// from memory and left exactly as it was, never moved aside.
struct ReadOnlyCase {
    const char* name;
    fs::perms file;
    fs::perms folder;
};

class PrefsStoreReadOnly : public PrefsStoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(PrefsStoreReadOnly, IsLoadedAndKeptAsItIs) {
    {
        auto store = Open();
        store->SetInt("cash", 500);
        store->SetFloat("volume", 0.25f);
    }
    const auto original = engine::ReadWholeFile(file());
    ASSERT_TRUE(original);
    // Permission bits don't stop root, so the store runs through RunUnprivileged, and the file and
    // folder are handed over beforehand.
    ASSERT_TRUE(testing_support::GiveToUnprivileged(file()));
    ASSERT_TRUE(testing_support::GiveToUnprivileged(dir_));
    fs::permissions(file(), GetParam().file);
    fs::permissions(dir_, GetParam().folder);
    // The outcome comes back as one string, with the values on the first line and one further line
    // per log entry, so the checks can be made out here.
    const std::string seen = testing_support::RunUnprivileged([this] {
        Log log({}, false);
        PrefsStore store(file(), log);
        store.SetInt("cash", 900);
        store.Commit();
        std::string out = fmt::format("cash {} volume {} loses {}\n", store.GetInt("cash"), store.GetFloat("volume"),
                                      store.losesProgress());
        for (const auto& line : log.lines()) out += line + "\n";
        return out;
    });
    // Without write permission on the folder the fixture could not delete its contents afterwards.
    fs::permissions(dir_, fs::perms::owner_all);
    // The 900 was set in this run and the 0.25 came from the file, so the old values were loaded
    // and new ones are accepted in memory.
    EXPECT_THAT(seen, StartsWith("cash 900 volume 0.25 loses true\n"));
    EXPECT_THAT(seen, HasSubstr("[PrefsStore] store file " + file().string() + " cannot be written ("));
    EXPECT_THAT(seen, HasSubstr("progress will not be saved"));
    EXPECT_THAT(seen, Not(HasSubstr("not an error")));
    // One line of values and one log line: the failed commit must not add a second message.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), '\n'), 2) << seen;
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_TRUE(engine::ReadWholeFile(file()) == original) << "a read-only store must not be written";
}

// In the second case the file itself is writable but its folder is not, so SQLite can't create the
// journal it needs beside the file.
INSTANTIATE_TEST_SUITE_P(ReadOnly, PrefsStoreReadOnly,
                         ::testing::Values(ReadOnlyCase{"File", fs::perms::owner_read | fs::perms::group_read,
                                                        fs::perms::owner_all},
                                           ReadOnlyCase{"Folder", fs::perms::owner_read | fs::perms::owner_write,
                                                        fs::perms::owner_read | fs::perms::owner_exec}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, ANaNFloatRoundTrips) {
    {
        auto store = Open();
        store->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    }
    auto store = Open();
    EXPECT_EQ(store->TypeOf("volume"), PrefType::Float);
    // SQLite turns a NaN bound as a double into NULL, so the store has to bring it back as a float
    // by other means. The default of 1 shows that the value was found and not replaced by the
    // default.
    EXPECT_TRUE(std::isnan(store->GetFloat("volume", 1)));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PrefsStoreTest, AnEngineWithoutADataFolderKeepsTheStoreInMemory) {
    engine::Engine engine;
    auto& store = PrefsStore::Get();
    store.SetInt("Coins", 3);
    // Runs the per-frame commit, which must neither create a file nor drop the value.
    engine::FrameLoop::Get().Step(kFrame);
    EXPECT_FALSE(store.persistent()) << "not even a temporary database file";
    EXPECT_EQ(store.GetInt("Coins"), 3);
    EXPECT_TRUE(Log::Get().lines().empty());
}

TEST_F(PrefsStoreTest, UncreatablePathRunsInMemoryAndLeavesTheBlockerAlone) {
    const fs::path blocker = dir_ / "not-a-folder";
    ASSERT_TRUE(engine::WriteFileAtomically(blocker, "player file"));
    // A plain file stands where the parent folder should be, so the folder can't be created. The
    // store must not remove that file to make room.
    PrefsStore store(blocker / "prefs.sqlite", log_);
    EXPECT_FALSE(store.persistent());
    store.SetString("Name", "bus");
    store.Commit();
    EXPECT_EQ(store.GetString("Name"), "bus");
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_THAT(log_.lines()[0], HasSubstr("running in memory only"));
    EXPECT_EQ(engine::ReadWholeFile(blocker), "player file");
}

TEST_F(PrefsStoreTest, MissingDataFolderIsCreated) {
    const fs::path nested = dir_ / "a" / "b" / "prefs.sqlite";
    {
        PrefsStore store(nested, log_);
        EXPECT_TRUE(store.persistent());
        store.SetInt("x", 1);
    }
    // The first store has closed by now, so this read comes from the file in the new folder.
    EXPECT_EQ(PrefsStore(nested, log_).GetInt("x"), 1);
}

TEST_F(PrefsStoreTest, TheFrameLoopCommitsEachFramesWrites) {
    engine::Engine engine({.dataDir = dir_});
    PrefsStore::Get().SetInt("Coins", 77);
    RawDb reader(file());
    EXPECT_EQ(reader.Scalar("SELECT count(*) FROM prefs"), 0);
    engine::FrameLoop::Get().Step(kFrame);
    // The frame only hands its writes over, so reading without this wait could come too early.
    PrefsStore::Get().WaitForWriter();
    EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'Coins'"), 77);
}

// What a frame hands over lands whole while the next frames run: a reader
// at any moment finds both keys of one frame's write, never one without
// the other.
TEST_F(PrefsStoreTest, FramesHandedToTheWriterLandWholeWhileTheGameRuns) {
    auto store = Open();
    RawDb reader(file());
    int torn = 0;
    constexpr int kFrames = 500;
    for (int i = 1; i <= kFrames; ++i) {
        store->SetInt("a", i);
        store->SetInt("b", i);
        store->CommitFrame();
        // One statement, so one snapshot of the file.
        torn += reader.Scalar("SELECT count(DISTINCT value) FROM prefs WHERE key IN ('a', 'b')") > 1 ? 1 : 0;
    }
    EXPECT_EQ(torn, 0);
    store->WaitForWriter();
    // Frames must also land in order: an older one written last would leave a value below 500.
    EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'a'"), kFrames);
    EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'b'"), kFrames);
}

// A write the disk refuses (another program holds the write lock) is logged
// once, kept, and written at the next frame once the lock is gone, with the
// frames' later changes merged in; the log says when the writes go through.
TEST_F(PrefsStoreTest, AWriteThatFailsIsKeptAndWrittenWhenTheFileFrees) {
    auto store = Open();
    store->SetInt("kept", 1);
    store->SetInt("gone", 1);
    // Puts both keys in the file, so the failed batch below holds a changed row as well as a
    // deleted one.
    store->Commit();
    {
        RawDb holder(file());
        // Takes the write lock at once while still allowing reads, so it is the store's write that
        // fails.
        holder.Exec("BEGIN IMMEDIATE");
        store->SetInt("kept", 2);
        store->DeleteKey("gone");
        // The failure is already logged when this returns, so no wait is needed before the checks.
        store->Commit();
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_THAT(log_.lines()[0], HasSubstr("cannot write the store ("));
        EXPECT_THAT(log_.lines()[0], HasSubstr("progress is kept in memory and the writes are retried"));
        EXPECT_TRUE(store->writesFailing());
        holder.Exec("ROLLBACK");
    }
    // Nothing has changed since the failed attempt, so this commit has to pick up the kept batch
    // instead of returning early for lack of changes.
    store->Commit();
    RawDb reader(file());
    EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'kept'"), 2) << "retried with nothing new handed";
    // The deletion must survive the failure too. If only values were retried, this row would come
    // back at the next opening.
    EXPECT_EQ(reader.Scalar("SELECT count(*) FROM prefs WHERE key = 'gone'"), 0);
    EXPECT_FALSE(store->writesFailing());
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_EQ(log_.lines()[1], "[PrefsStore] the store is written again; progress is saved");
}

}  // namespace
