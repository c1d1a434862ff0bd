#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "shell/BuildList.h"
#include "tests/puzzle/PuzzleGame.h"

namespace {

class PuzzleLoadingArtTest : public puzzle_testing::PuzzleGame {};

// The menu's loading panel shows the puzzle's own art while the puzzle
// loads, and the game's logo while any other mode does.
TEST_F(PuzzleLoadingArtTest, TheLoadingPanelShowsThePuzzlesArtForThePuzzle) {
    struct Case {
        const char* mode;
        bool jam;
    };
    for (const Case c : {Case{"SelectParkingJamMode", true}, Case{"SelectFreeMode", false}}) {
        SCOPED_TRACE(c.mode);
        engine::SceneManager::Get().LoadScene(shell::kMenuScene);
        RunUntilScene(shell::kMenuScene);
        Play(std::string("press MainPanel/OnPlayBtnClick\nwait 0.5s\npress StorePanel/OnStorePlayBtnClick\n") +
             "wait 0.5s\npress ModePanel/" + c.mode + "\nwait 2f\n");
        EXPECT_TRUE(Active("LoadingPanel"));
        EXPECT_EQ(Active("LoadingPanel/loading_child_jam"), c.jam);
        EXPECT_EQ(Active("LoadingPanel/loading_child_normal"), !c.jam);
    }
}

}  // namespace
