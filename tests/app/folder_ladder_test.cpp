/*
 * Reads the game folders' sources as text and fails on an include that breaks the order between
 * folders. GameIncludes lists the folders a file draws on, and MayInclude judges each of them
 * against the folder the file lies in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shared bottom (services/, shell/) includes no mode folder, and no game
// folder includes the app, which alone puts the scenes together.
const std::set<std::string> kBottom = {"services", "shell"};
const std::set<std::string> kGameFolders = {"services", "shell", "menu", "parking", "driving", "puzzle", "utilities"};

// For example, shell including menu is refused and menu including parking is allowed, while
// parking including app is refused.
bool MayInclude(const std::string& folder, const std::string& included) {
    if (kBottom.contains(folder)) return kBottom.contains(included);
    return included != "app" && included != "frontend";
}

std::vector<std::string> GameIncludes(const fs::path& file) {
    // Captures the lower-case first folder of a quoted include, so "menu/MenuManager.h" gives
    // menu. Includes in angle brackets or without a folder do not match.
    static const std::regex include(R"(^\s*#include\s+"([a-z]+)/)");
    std::vector<std::string> folders;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, include) && match[1] != "engine") folders.push_back(match[1]);
    }
    return folders;
}

TEST(FolderLadderTest, GameFoldersIncludeOnlyFromTheirRungAndBelow) {
    const fs::path root = BUSLINE_SOURCE_DIR;
    int files = 0;
    for (const auto& folder : kGameFolders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            ++files;
            for (const auto& included : GameIncludes(entry.path()))
                EXPECT_TRUE(MayInclude(folder, included))
                    << entry.path().lexically_relative(root).string() << " includes " << included << "/";
        }
    }
    // Guards against a wrong source path, with which the loops would find nothing and the test
    // would pass.
    EXPECT_GT(files, 50) << "the sources were found";
}

}  // namespace
