/*
 * Checks that screenshots come out at canvas size with something on them, and that a failed save
 * is reported. The first test builds a small scene and saves it within the test process. The other
 * two run the game itself through the shell, each in a temporary folder, with a script that takes
 * the pictures, then look at its exit status, its log and the files it left.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/AdOverlay.h"
#include "frontend/Screenshot.h"
#include "tests/frontend/PixelStats.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::PixelStats;

constexpr double kNotBlank = 10;  // grey-level variance of a frame with something on it

TEST(Screenshot, IsTheCanvasSizeAndNotBlank) {
    engine::Engine engine;
    auto& scene = engine::SceneManager::Get().GetActiveScene();
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    auto& label = scene.CreateObject("Label", &canvas);
    auto& rect = label.AddComponent<engine::RectTransform>();
    // With no anchors set, the panel lies around the middle of the canvas, covering x 340 to 940
    // and y 260 to 460 in the image, so the sample at (640, 300) is inside it.
    rect.sizeDelta = {600, 200};
    label.AddComponent<engine::Image>().color = {0.9f, 0.2f, 0.2f, 1};
    label.AddComponent<engine::Text>().text = "Busline";
    scene.Activate();

    testing_support::TempFolder folder("shot");
    // The "nested" folder does not exist yet, so saving has to make it.
    const auto file = folder.path() / "nested" / "frame.png";
    std::string error;
    ASSERT_TRUE(frontend::Screenshot::Save(file, frontend::AdOverlay(false), error)) << error;
    SDL_Surface* image = IMG_Load(file.string().c_str());
    // Fatal, since the lines below read through the pointer.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 720);
    EXPECT_GT(PixelStats::Of(image).variance, kNotBlank);
    // The red panel is in the middle of the canvas.
    const Uint32 centre = PixelStats::At(image, 640, 300);
    // The panel's red of 0.9 is about 230 of 255, which leaves a wide margin over 180.
    EXPECT_GT((centre >> 16) & 0xFF, 180u);
    SDL_FreeSurface(image);
}

TEST(Screenshot, ScenarioPhotographsTheWayIntoLevelOne) {
    testing_support::TempFolder folder("scenario-shots");
    // Run from inside the folder, so the relative data folder and run.log both land there and go
    // with it. The quotes keep paths with spaces in one piece.
    const std::string command = std::string("cd '") + folder.path().string() + "' && '" + BUSLINE_EXE +
                                "' --headless --fresh --data-dir data --script '" + BUSLINE_SOURCE_DIR +
                                "/tests/scenarios/screenshots.scn' > run.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder.path() / "run.log");
    // These must match the names the scenario script gives its pictures.
    for (const char* name : {"01-splash", "02-menu", "03-garage", "04-modes", "05-parking-levels", "06-loading",
                             "07-level-1", "08-finish"}) {
        const auto file = folder.path() / "data" / "screenshots" / (std::string(name) + ".png");
        SDL_Surface* image = IMG_Load(file.string().c_str());
        ASSERT_NE(image, nullptr) << file;
        EXPECT_EQ(image->w, 1280) << name;
        EXPECT_EQ(image->h, 720) << name;
        EXPECT_GT(PixelStats::Of(image).variance, kNotBlank) << name;
        SDL_FreeSurface(image);
    }
}

// A disk with no room for the image (here a file size limit, which fails the
// write as a full disk does) fails the script's line with the reason, and
// leaves no empty image behind.
TEST(Screenshot, AWriteThatFailsIsReportedAndLeavesNoFile) {
    testing_support::TempFolder folder("full-shot");
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the game reads it.
    std::ofstream(folder.path() / "shot.scn") << "wait 2f\nscreenshot shot.png\n";
    // Going over a file size limit normally kills the process with SIGXFSZ. The trap ignores that
    // signal, and exec passes this on to the game, whose write then fails with "File too large"
    // instead. The limit is 16 blocks of 1024 bytes in bash, and holds for run.log as well.
    // Because of exec the status is the game's own.
    const std::string command = std::string("cd '") + folder.path().string() + "' && bash -c \"trap '' XFSZ; " +
                                "ulimit -f 16; exec '" + BUSLINE_EXE +
                                "' --headless --data-dir data --script shot.scn\" > run.log 2>&1";
    const int status = std::system(command.c_str());
    // The exit code means something only if the process ended by itself, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const auto log = engine::ReadWholeFile(folder.path() / "run.log").value_or("");
    EXPECT_NE(log.find("cannot save shot.png: "), std::string::npos) << log;
    EXPECT_NE(log.find("File too large"), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "shot.png"));
}

}  // namespace
