/*
 * Writes and reads real files in a scratch folder to check that a write replaces the whole content
 * or fails with a reason, leaving no temporary behind. Failures are provoked through the file
 * system itself, by putting a folder or a plain file where it blocks the write.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    // The process id and test name keep runs in parallel from sharing a folder, and removing it
    // first clears what an aborted run left. The folder is not created here, so the first write
    // has to create it.
    AtomicFileTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("busline-atomic-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
    }
    ~AtomicFileTest() override { fs::remove_all(dir_); }

    // The iterator throws if dir_ does not exist, so call this only after something has been
    // created there.
    bool NoTemporaryLeft() const {
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            if (entry.path().extension() == ".tmp") return false;
        return true;
    }

    fs::path dir_;
};

TEST_F(AtomicFileTest, CreatesMissingFoldersAndReplacesTheOldContentWhole) {
    const fs::path file = dir_ / "SaveData" / "MyData.txt";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "a much longer first version of the file"));
    EXPECT_EQ(engine::ReadWholeFile(file), "a much longer first version of the file");

    // Nine bytes: five, a NUL and three more. The explicit length keeps the part after the NUL,
    // which proves the content is not treated as a C string.
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("short\0bin", 9)));
    EXPECT_EQ(engine::ReadWholeFile(file), std::string("short\0bin", 9)) << "no tail of the old content";
    EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(AtomicFileTest, EmptyContentMakesAnEmptyFile) {
    const fs::path file = dir_ / "empty.txt";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "old"));
    ASSERT_TRUE(engine::WriteFileAtomically(file, ""));
    EXPECT_EQ(engine::ReadWholeFile(file), "");
}

TEST_F(AtomicFileTest, FailureReportsWhyAndLeavesNoTemporary) {
    const fs::path folder = dir_ / "taken";
    // The child makes the folder non-empty and shows afterwards that the failed write did not
    // clear it.
    fs::create_directories(folder / "child");
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(folder, "data", &error)) << "a folder cannot be replaced by a file";
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folder / "child"));
    EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(AtomicFileTest, ParentThatIsAFileFailsWithoutThrowing) {
    ASSERT_TRUE(engine::WriteFileAtomically(dir_ / "plain", "x"));
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(dir_ / "plain" / "inner.txt", "y", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "plain"), "x");
}

TEST_F(AtomicFileTest, ReadingAMissingFileOrAFolderGivesNothing) {
    fs::create_directories(dir_);
    // A missing file gives nullopt, which callers can tell apart from the empty string of an empty
    // file.
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "absent"), std::nullopt);
    EXPECT_EQ(engine::ReadWholeFile(dir_), std::nullopt);
}

}  // namespace
