/*
 * Runs the game once, headless, through a scripted scenario and then judges the pictures read back
 * from data/views, either by counting the pixels of a colour family inside a screen region or by
 * the mean difference between two pictures. That one run is shared by the tests through a static
 * folder and exit status, so a test only loads pictures and none relies on another having run
 * first. Pictures are converted to 32-bit RGBA on loading, which the direct pixel reads rely on.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "tests/frontend/PixelStats.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::PixelStats;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Image = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The colour families the checks look for, lit or in shade.
bool Yellow(int r, int g, int b) { return r > 150 && g > 110 && b < 100 && r >= g && r - b > 90; }
bool Red(int r, int g, int b) { return r > 120 && g < 80 && b < 80; }
// For example (150, 230, 140) passes, as 230 - 150 = 80 is over 70, while white fails on its red
// of 255.
bool MarkerGreen(int r, int g, int b) { return g > 220 && r < 180 && b > 90 && b < 220 && g - r > 70; }

// Screen regions of the checks (top-left origin), clear of the HUD's buttons.
struct Region {
    // MeanDifference treats x1 and y1 as exclusive, so x1 - x0 is the width in pixels.
    int x0, y0, x1, y1;
};
constexpr Region kShowroomStage{440, 200, 900, 410};
constexpr Region kBehindTheBus{540, 360, 740, 560};
constexpr Region kAboveTheLot{0, 90, 1280, 160};
constexpr Region kRoadAhead{150, 360, 1130, 560};
// One twentieth of the 200 x 200 region behind the bus, so stray yellow pixels do not pass for
// paint.
constexpr int kSomePaint = 2000;
constexpr int kMarker = 30;
constexpr double kDifferentView = 20;  // mean grey difference of a changed picture

class WorldViews : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new testing_support::TempFolder("world-views");
        // The cd comes first because --data-dir and run.log are relative: both land in the
        // temporary folder, and a failed cd skips the game and gives a nonzero status.
        const std::string command = std::string("cd '") + folder_->path().string() + "' && '" + BUSLINE_EXE +
                                    "' --headless --fresh --data-dir data --script '" + BUSLINE_SOURCE_DIR +
                                    "/tests/scenarios/world_views.scn' > run.log 2>&1";
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // A fatal failure in SetUp skips the test's body, so a failed run is reported with its log
    // instead of as missing pictures.
    void SetUp() override { ASSERT_EQ(status_, 0) << "see " << (folder_->path() / "run.log"); }

    static Image Load(const std::string& name) {
        const auto file = folder_->path() / "data" / "views" / (name + ".png");
        Image loaded(IMG_Load(file.string().c_str()));
        EXPECT_NE(loaded, nullptr) << file;
        if (!loaded) return loaded;
        // The conversion makes a second surface; the one read from the file is freed when this
        // function returns.
        return Image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    template <class Test>
    static int Count(const Image& image, Region r, Test test) {
        return PixelStats::Count(image.get(), r.x0, r.y0, r.x1, r.y1, test);
    }
    static double MeanDifference(const Image& a, const Image& b, Region r) {
        double sum = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                // Rows are stepped by pitch, which is in bytes and may be larger than width * 4.
                // Both images must be non-null here.
                const auto* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
                const auto* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
                for (int c = 0; c < 3; ++c) sum += std::abs(int{p[c]} - int{q[c]});
            }
        // Divides by the three colour channels of each pixel, alpha being left out, so the result
        // is on the 0 to 255 scale.
        return sum / (3.0 * (r.x1 - r.x0) * (r.y1 - r.y0));
    }

    static testing_support::TempFolder* folder_;
    static int status_;
};

testing_support::TempFolder* WorldViews::folder_ = nullptr;
int WorldViews::status_ = -1;

TEST_F(WorldViews, TheChaseViewShowsTheBusPaintBehindItAndTheFinishMarkerAhead) {
    const Image chase = Load("chase");
    ASSERT_TRUE(chase);
    // The first bus of the garage is sunflower yellow.
    EXPECT_GT(Count(chase, kBehindTheBus, Yellow), kSomePaint);
    const Image raised = Load("chase-raised");
    ASSERT_TRUE(raised);
    EXPECT_GT(Count(raised, kAboveTheLot, MarkerGreen), kMarker);
}

TEST_F(WorldViews, TheDriversSeatSeesTheRoadNotTheBusFromBehind) {
    const Image chase = Load("chase");
    const Image driver = Load("first-person");
    ASSERT_TRUE(chase && driver);
    EXPECT_GT(MeanDifference(chase, driver, kRoadAhead), kDifferentView);
    // Integer division: 4,005 yellow pixels in the chase view allow at most 399 in the driver's.
    EXPECT_LT(Count(driver, kBehindTheBus, Yellow), Count(chase, kBehindTheBus, Yellow) / 10);
}

TEST_F(WorldViews, TheGarageShowsTheCurrentBusAndRepaintsWhenBrowsing) {
    const Image first = Load("garage-first");
    const Image next = Load("garage-next");
    ASSERT_TRUE(first && next);
    // City Hopper is yellow, the next bus (Metro 12) signal red.
    EXPECT_GT(Count(first, kShowroomStage, Yellow), kSomePaint);
    EXPECT_LT(Count(first, kShowroomStage, Red), kSomePaint / 4);
    EXPECT_GT(Count(next, kShowroomStage, Red), kSomePaint);
    EXPECT_LT(Count(next, kShowroomStage, Yellow), kSomePaint / 4);
}

}  // namespace
