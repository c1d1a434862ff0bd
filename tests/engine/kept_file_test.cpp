/*
 * Checks that KeptFile shares one parse of a file for as long as the same unchanged file is asked
 * for, and parses again for another file, a changed one or one that failed. The tests pass in a
 * loader that counts its calls, so the count shows which asks were answered from the kept value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/KeptFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Parses a file as its text, counting the parses; "bad" fails.
struct CountingLoad {
    int* parses;
    std::string operator()(const fs::path& file, std::string& error) const {
        // Counted through a pointer, as each ask builds a new loader and the total has to outlast
        // it.
        ++*parses;
        const auto text = engine::ReadWholeFile(file);
        // A failure still returns a value: the text "bad" itself, or an empty string for a file
        // that cannot be read. Only the error tells it from a success.
        if (!text || *text == "bad") error = "unreadable " + file.string();
        return text.value_or("");
    }
};

class KeptFileTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder{"kept"};
    engine::KeptFile<std::string> kept;
    int parses = 0;

    fs::path Write(const std::string& name, const std::string& text) {
        fs::path file = folder / name;
        EXPECT_TRUE(engine::WriteFileAtomically(file, text));
        return file;
    }
    std::shared_ptr<const std::string> Get(const fs::path& file, std::string& error) {
        return kept.Get(file, error, CountingLoad{&parses});
    }
};

TEST_F(KeptFileTest, TheSameUnchangedFileIsParsedOnce) {
    const fs::path file = Write("levels.json", "one");
    std::string error;
    const auto first = Get(file, error);
    const auto second = Get(file, error);
    EXPECT_EQ(*first, "one");
    // Compares the pointers, not the texts.
    EXPECT_EQ(first, second) << "the second ask shares the first parse";
    EXPECT_EQ(parses, 1);
    EXPECT_TRUE(error.empty());
}

// Each change of what is asked for parses again: another file, the file
// rewritten (a new size, or the same size later), a file that failed.
TEST_F(KeptFileTest, AnotherChangedOrFailedFileIsParsedAgain) {
    std::string error;
    const fs::path a = Write("a.json", "aaa");
    const fs::path b = Write("b.json", "bbb");
    EXPECT_EQ(*Get(a, error), "aaa");
    EXPECT_EQ(*Get(b, error), "bbb");
    EXPECT_EQ(parses, 2);

    Write("b.json", "bbbb");
    EXPECT_EQ(*Get(b, error), "bbbb");
    Write("b.json", "cccc");
    // The new text is as long as the old one, so only the time can give the change away. It is
    // moved on by a second, because two quick writes may get the same time stamp.
    fs::last_write_time(b, fs::last_write_time(b) + std::chrono::seconds(1));
    EXPECT_EQ(*Get(b, error), "cccc");
    EXPECT_EQ(parses, 4);

    Write("b.json", "bad");
    EXPECT_EQ(*Get(b, error), "bad");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(*Get(b, error), "bad");
    EXPECT_EQ(parses, 6) << "a file that failed is read again, and says why again";
    EXPECT_FALSE(error.empty());

    // The result can be dereferenced even for a missing file.
    EXPECT_EQ(*Get(folder / "missing.json", error), "");
    EXPECT_FALSE(error.empty());
}

}  // namespace
