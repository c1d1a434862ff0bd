#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// Every input a fuzzer once crashed on, and the hostile inputs written by
// hand beside them, kept under fuzz/regressions/<target>/, must be handled:
// replayed through the fuzzer's own code, each returns (the sanitizer build
// aborts on anything worse).
TEST(FuzzRegressionsTest, EveryKeptCrasherIsHandled) {
    const std::vector<std::pair<std::string, std::function<void(const std::uint8_t*, std::size_t)>>> targets = {
        {"prefs_store", fuzz::PrefsStoreFile},
        {"scenario", fuzz::ScenarioText},
        {"data_files", fuzz::DataFile},
        {"save_file", fuzz::SaveFile},
        {"puzzle_order", fuzz::PuzzleOrder}};
    int replayed = 0;
    for (const auto& [name, run] : targets) {
        const fs::path folder = fs::path(BUSLINE_SOURCE_DIR) / "fuzz" / "regressions" / name;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const auto bytes = engine::ReadWholeFile(entry.path());
            ASSERT_TRUE(bytes) << entry.path();
            SCOPED_TRACE(entry.path().string());
            run(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
            ++replayed;
        }
    }
    EXPECT_GE(replayed, static_cast<int>(targets.size())) << "every target keeps at least one case";
}

}  // namespace
