#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSession.h"
#include "app/ObjectFinder.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/ui/Text.h"
#include "menu/CarData.h"
#include "menu/DataManager.h"
#include "shell/SaveWarning.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

namespace {

using shell::SaveWarning;
using ::testing::HasSubstr;

class FullDiskTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder{"full-disk"};
    // Made before the game's store, gone after it.
    testing_support::FullDisk disk;

    app::GameOptions Options() const {
        app::GameOptions options;
        options.dataDir = folder / "data";
        return options;
    }
    // Frames, then the writer's answer, then a frame to show it.
    static void Play(app::GameSession& game, int frames) {
        for (int i = 0; i < frames; ++i) game.StepFrame();
        engine::PrefsStore::Get().WaitForWriter();
        game.StepFrame();
    }
    // The strip's text, or "" while it is not shown.
    static std::string Strip() {
        const auto found = app::ObjectFinder::Find("SaveWarningText");
        if (!found.object || !found.object->activeInHierarchy()) return "";
        return found.object->GetComponent<engine::Text>()->text;
    }
    int StoredCash() {
        engine::Log log({}, false);
        return engine::PrefsStore(folder / "data" / "prefs.sqlite", log).GetInt("cash", -1);
    }
};

// While the disk is full the progress is played from memory and the strip
// says it is not saved; once there is room the writes go through on their
// own, the strip says so and then goes, and the progress is on the disk.
TEST_F(FullDiskTest, ProgressIsKeptInMemoryAndSavedWhenSpaceReturns) {
    {
        app::GameSession game(Options());
        Play(game, 5);
        EXPECT_EQ(Strip(), "");
        disk.SetFull(true);
        engine::PrefsStore::Get().SetInt("cash", 777);
        Play(game, 5);
        EXPECT_EQ(Strip(), SaveWarning::kText);
        EXPECT_EQ(engine::PrefsStore::Get().GetInt("cash"), 777);
        EXPECT_TRUE(engine::Log::Get().Contains(
            "[PrefsStore] cannot write the store (database or disk is full); progress is kept in memory and the "
            "writes are retried"));
        engine::PrefsStore::Get().SetInt("cash", 800);
        Play(game, 60);
        EXPECT_EQ(Strip(), SaveWarning::kText) << "still full";

        disk.SetFull(false);
        Play(game, 2);
        EXPECT_EQ(Strip(), SaveWarning::kSavedAgainText);
        EXPECT_TRUE(engine::Log::Get().Contains("[PrefsStore] the store is written again; progress is saved"));
        Play(game, static_cast<int>(SaveWarning::kSavedAgainSeconds * 60) + 1);
        EXPECT_EQ(Strip(), "");
        EXPECT_EQ(StoredCash(), 800) << "written while the game runs, not only at the quit";
    }
    EXPECT_EQ(StoredCash(), 800);
}

// The save file of the looks is kept and retried the same way: here its
// folder cannot be made (a file stands in its place) until the file goes.
TEST_F(FullDiskTest, TheLooksAreRetriedUntilTheirFileCanBeWritten) {
    app::GameSession game(Options());
    Play(game, 5);
    const auto folder = menu::DataManager::Path().parent_path();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";
    menu::CarData looks = menu::CarData::Initial(2);
    looks.car_decal[1] = true;
    EXPECT_FALSE(menu::DataManager::Save_file(looks));
    Play(game, 5);
    EXPECT_EQ(Strip(), SaveWarning::kText);
    std::filesystem::remove(folder);
    Play(game, 2);
    EXPECT_EQ(Strip(), SaveWarning::kSavedAgainText);
    EXPECT_EQ(engine::ReadWholeFile(menu::DataManager::Path()), menu::DataManager::Serialize(looks));
    EXPECT_TRUE(engine::Log::Get().Contains("[DataManager] the looks are saved again"));
}

// A quit while the disk is still full cannot save, and says so.
TEST_F(FullDiskTest, AQuitOnAFullDiskSaysTheLastProgressCouldNotBeSaved) {
    {
        app::GameSession game(Options());
        Play(game, 5);
        disk.SetFull(true);
        engine::PrefsStore::Get().SetInt("cash", 555);
        Play(game, 5);
    }
    disk.SetFull(false);
    const auto log = engine::ReadWholeFile(folder / "data" / "busline.log");
    ASSERT_TRUE(log);
    EXPECT_THAT(*log, HasSubstr("[PrefsStore] the last progress could not be saved to "));
    EXPECT_NE(StoredCash(), 555);
}

}  // namespace
