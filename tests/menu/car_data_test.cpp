/*
 * Exercises the save file of the buses' looks through first install, damage, a changed number of
 * buses and interrupted writes. Each test puts text in MyData.txt or saves a record, calls
 * DataManager, and compares the record returned, the text now in the file and the copies kept
 * aside next to it. A record is three parallel lists indexed by bus, which load brings to the
 * length of the initial record it is given. DataManager's calls take no path, so the fixture's
 * engine must be running on the temporary folder first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "menu/CarData.h"
#include "menu/DataManager.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using menu::CarData;
using menu::DataManager;

// The number of buses reaches load through the initial record, so the tests can use a table this
// short.
constexpr std::size_t kBuses = 3;

class CarDataTest : public ::testing::Test {
protected:
    // Must stay above engine, which is built from this path and has to be gone before the folder
    // is removed.
    testing_support::TempFolder folder{"cardata"};
    engine::Engine engine{engine::EngineOptions{folder.path()}};

    fs::path SaveFile() const { return folder.path() / "SaveData" / "MyData.txt"; }
    // Writes past DataManager, so the content can be anything. The stream is a temporary that
    // closes at the end of its statement, so the text is in the file before load reads it.
    void Write(const std::string& content) {
        fs::create_directories(SaveFile().parent_path());
        std::ofstream(SaveFile()) << content;
    }
    std::string Read() const { return engine::ReadWholeFile(SaveFile()).value_or("<missing>"); }
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> found;
        // The iterator throws if the SaveData folder does not exist, so call this only after a
        // Write, a save or a load.
        for (const auto& entry : fs::directory_iterator(SaveFile().parent_path())) {
            if (entry.path().filename().string().starts_with("MyData.txt.corrupt-")) found.push_back(entry.path());
        }
        return found;
    }
};

TEST_F(CarDataTest, FreshInstallWritesTheInitialRecordAndTheNextStartReadsIt) {
    const CarData initial = CarData::Initial(kBuses);
    EXPECT_EQ(DataManager::load(initial), initial);
    // Compared with literal text and not with Serialize, so a change to the member names or their
    // order in the file shows up here.
    EXPECT_EQ(Read(), R"({"car_decal":[false,false,false],"car_wrap":[false,false,false],"car_state":["","",""]})");

    Write(R"({"car_decal":[false,true,false],"car_wrap":[true,false,false],"car_state":["wrap","decal",""]})");
    const CarData saved = DataManager::load(initial);
    EXPECT_EQ(saved.car_decal, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(saved.car_wrap, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(saved.car_state, (std::vector<std::string>{"wrap", "decal", ""}));
    EXPECT_TRUE(Aside().empty());
}

TEST_F(CarDataTest, SaveWritesCompactJsonInTheRecordsOrder) {
    const CarData data{{false, true}, {false, false}, {"", "decal"}};
    ASSERT_TRUE(DataManager::Save_file(data));
    EXPECT_EQ(Read(), R"({"car_decal":[false,true],"car_wrap":[false,false],"car_state":["","decal"]})");
    // The temporary file must have become the save file, not stayed beside it.
    EXPECT_FALSE(fs::exists(SaveFile().string() + ".tmp"));
}

TEST_F(CarDataTest, DamagedFileIsKeptAsideAndPlayGoesOnFromTheInitialRecord) {
    // In "wrong member type" and "member missing" the readable entries are false or empty, so the
    // result equals the initial record whether they are kept or dropped. The last case nests
    // 100000 lists, enough to exhaust the stack of a parser that recurses without a limit.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"truncated", R"({"car_decal":[false,true],"car_wr)"},
        {"garbled", "\x01\x02 not json at all"},
        {"not an object", "[1,2,3]"},
        {"wrong member type", R"({"car_decal":[false],"car_wrap":[false],"car_state":[3]})"},
        {"member missing", R"({"car_decal":[false],"car_state":[""]})"},
        {"nested too deep", R"({"car_decal":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    const CarData initial = CarData::Initial(kBuses);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Removes the copy kept aside by the case before; with the log cleared as well, the counts
        // of one below belong to this case alone.
        fs::remove_all(SaveFile().parent_path());
        engine.log().Clear();
        Write(test.content);

        EXPECT_EQ(DataManager::load(initial), initial);
        EXPECT_EQ(Read(), DataManager::Serialize(initial));
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::ReadWholeFile(aside.front()), test.content);
        EXPECT_EQ(engine.log().lines().size(), 1u);
    }
}

TEST_F(CarDataTest, ShorterRecordGainsLockedLooksForNewBuses) {
    // One bus was saved and the table has three: entry 0 is kept, and entries 1 and 2 come out
    // locked and in plain paint. A short record is not damage, so nothing is set aside.
    Write(R"({"car_decal":[true],"car_wrap":[false],"car_state":["decal"]})");
    const CarData grown = DataManager::load(CarData::Initial(kBuses));
    EXPECT_EQ(grown.car_decal, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(grown.car_wrap, (std::vector<bool>(kBuses, false)));
    EXPECT_EQ(grown.car_state, (std::vector<std::string>{"decal", "", ""}));
    EXPECT_TRUE(Aside().empty());
}

// What the file holds that fits is kept, whatever else it holds: the rest is
// named in one log line, the file kept aside whole and rewritten with what
// was kept, so it is neither read again nor rewritten whole at every save.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST_F(CarDataTest, WhatFitsIsKeptAndTheRestIsSetAside) {
    // A list too long is cut to three entries, and a member that is not a list falls back to its
    // defaults while the others survive. A wrong entry loses only its own value: [true,1,true]
    // becomes true, false, true, so later entries stay with their bus. The huge array is one true
    // and 200000 false, hence the 200001 in its log line.
    const struct {
        const char* name;
        std::string content;
        CarData kept;
        const char* logged;
    } cases[] = {
        {"longer than the bus table",
         R"({"car_decal":[true,false,true,true],"car_wrap":[false,true,false,true],"car_state":["decal","wrap","","wrap"]})",
         {{true, false, true}, {false, true, false}, {"decal", "wrap", ""}},
         "car_decal holds 4 entries for 3 buses"},
        {"a huge array",
         R"({"car_decal":[true)" + Repeated(",false", 200000) + R"(],"car_wrap":[true],"car_state":["decal"]})",
         {{true, false, false}, {true, false, false}, {"decal", "", ""}},
         "car_decal holds 200001 entries for 3 buses"},
        {"one member of the wrong type",
         R"({"car_decal":[true,true,false],"car_wrap":7,"car_state":["decal","decal",""]})",
         {{true, true, false}, {false, false, false}, {"decal", "decal", ""}},
         "car_wrap is not a list"},
        {"one entry of the wrong type",
         R"({"car_decal":[true,1,true],"car_wrap":[false,false,true],"car_state":["decal",null,"wrap"]})",
         {{true, false, true}, {false, false, true}, {"decal", "", "wrap"}},
         "car_decal holds 1 entries of the wrong type; car_state holds 1 entries of the wrong type"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(SaveFile().parent_path());
        engine.log().Clear();
        Write(test.content);

        EXPECT_EQ(DataManager::load(CarData::Initial(kBuses)), test.kept);
        EXPECT_EQ(Read(), DataManager::Serialize(test.kept));
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::ReadWholeFile(aside.front()), test.content);
        ASSERT_EQ(engine.log().lines().size(), 1u);
        EXPECT_NE(engine.log().lines().front().find(test.logged), std::string::npos) << engine.log().lines().front();
        // The second load reads the rewritten file, so it must give the same record and set
        // nothing more aside.
        EXPECT_EQ(DataManager::load(CarData::Initial(kBuses)), test.kept);
        EXPECT_EQ(Aside().size(), 1u);
    }
}

// A save stopped between any two of its steps, as a crash would stop it,
// leaves the old record or the new one whole, and either loads.
TEST_F(CarDataTest, KillDuringASaveLeavesTheOldOrTheNewFileNeverATornOne) {
    using Step = engine::AtomicWriteStep;
    const CarData before = CarData::Initial(kBuses);
    // Differs from the old record in bus 1 only, which is enough to tell which of the two a
    // stopped save left behind.
    CarData after = before;
    after.car_decal[1] = true;
    after.car_state[1] = CarData::kDecalState;
    const struct {
        Step stop;
        bool leavesNew;
    } cases[] = {{Step::TemporaryCreated, false},
                 {Step::TemporaryWritten, false},
                 {Step::TemporarySynced, false},
                 {Step::Renamed, true}};
    static Step stopAt;  // read by the observer, which can hold no state of its own
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.stop));
        // Puts the old record back, so each case starts from the same file whatever the one before
        // left.
        ASSERT_TRUE(DataManager::Save_file(before));
        // Set before the death test, whose statement runs in a child process and reads it there.
        stopAt = test.stop;
        EXPECT_EXIT(
            {
                engine::SetAtomicWriteObserver([](Step step) {
                    // _Exit runs no destructors, so the child leaves its files as they were at
                    // that step. Code 0 therefore means the step was reached; a save that runs to
                    // its end exits with 1 and fails the case.
                    if (step == stopAt) std::_Exit(0);
                });
                DataManager::Save_file(after);
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
        // The rename is what puts the new record in place: stopped at any step before it, the file
        // still holds the old one.
        const CarData& expected = test.leavesNew ? after : before;
        EXPECT_EQ(Read(), DataManager::Serialize(expected));
        EXPECT_EQ(DataManager::load(CarData::Initial(kBuses)), expected);
        EXPECT_TRUE(Aside().empty());
    }
}

}  // namespace
