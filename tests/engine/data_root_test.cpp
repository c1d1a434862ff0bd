/*
 * Checks which data folder DataRoot::FindFor picks for a given program path. The first test builds
 * an install tree in a temporary folder and adds data step by step: first under share, then beside
 * the program, which must win. The second uses the real build and source paths, supplied as
 * macros.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DataRoot.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::DataRoot;

void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
}

void PlaceData(const fs::path& folder) { Touch(folder / "assets" / "buses.json"); }

TEST(DataRootTest, TheInstalledGameReadsItsOwnData) {
    const testing_support::TempFolder folder("data-root");
    // Paths compare by spelling, so the root is made canonical in case the temporary folder is
    // reached through a symlink.
    const fs::path prefix = fs::canonical(folder.path()) / "prefix";
    const fs::path exe = prefix / "bin" / "busline";
    Touch(exe);
    PlaceData(prefix / "share" / "busline");
    EXPECT_EQ(DataRoot::FindFor(exe), prefix / "share" / "busline");

    PlaceData(prefix / "bin");
    EXPECT_EQ(DataRoot::FindFor(exe), prefix / "bin") << "data beside the program comes first";

    const fs::path bare = fs::canonical(folder.path()) / "elsewhere" / "busline";
    Touch(bare);
    EXPECT_EQ(DataRoot::FindFor(bare), bare.parent_path())
        << "without data of its own, a program outside its build folder does not fall back on the source tree";
}

TEST(DataRootTest, AProgramInsideItsBuildFolderReadsTheSourceTree) {
    EXPECT_EQ(DataRoot::FindFor(BUSLINE_EXE), fs::path(BUSLINE_SOURCE_DIR));
}

}  // namespace
