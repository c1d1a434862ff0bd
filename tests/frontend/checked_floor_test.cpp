/*
 * Renders a checkered floor from straight above and checks that its squares alternate between two
 * close shades. One row of pixels is read back and judged twice, first after a single frame and
 * then after enough frames for the floor to be drawn as part of a merged batch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/AdOverlay.h"
#include "frontend/FrameRenderer.h"
#include "frontend/RenderDevice.h"
#include "frontend/StaticBatches.h"

namespace {

constexpr float kSquare = 4;
// The darker squares' grey; the lighter ones are the renderer's shade above it.
constexpr float kGrey = 0.4f;
constexpr double kLeastShade = 1.05;
constexpr double kMostShade = 1.15;
// Squares crossed by the middle row seen from this high, at least.
constexpr int kLeastChanges = 4;

// A plain floor with a checker, seen straight down from above.
class CheckedFloorTest : public ::testing::Test {
protected:
    CheckedFloorTest() {
        auto& scene = engine::SceneManager::Get().GetActiveScene();
        auto& eye = scene.CreateObject("Eye");
        eye.tag = engine::Camera::kMainCameraTag;
        // Half a unit off in x and z, so the middle row does not run along zero, where an edge
        // between squares could fall.
        eye.transform().SetLocalPosition({0.5f, 20, 0.5f});
        eye.transform().SetLocalEulerAngles({90, 0, 0});
        eye.AddComponent<engine::Camera>();
        auto& floor = scene.CreateObject("Floor");
        floor.transform().SetLocalPosition({0, -0.5f, 0});
        auto& renderer = floor.AddComponent<engine::MeshRenderer>();
        renderer.size = {200, 1, 200};
        renderer.material.color = {kGrey, kGrey, kGrey, 1};
        renderer.material.checkerSize = kSquare;
        renderer.castShadows = false;
        scene.Activate();
    }

    // The grey of each pixel of the picture's middle row.
    static std::vector<int> MiddleRow(int frames) {
        auto& device = frontend::RenderDevice::Current();
        for (int i = 0; i < frames; ++i) device.DrawFrame(frontend::AdOverlay(false));
        const auto pixels = device.ReadPixels();
        const auto size = frontend::FrameRenderer::CanvasSize();
        const int width = static_cast<int>(size.x);
        const int row = static_cast<int>(size.y) / 2;
        std::vector<int> greys;
        // Four bytes a pixel, and the offset of 1 picks green. The floor is grey, so one channel
        // is enough.
        for (int x = 0; x < width; ++x) greys.push_back(pixels[static_cast<std::size_t>((row * width + x) * 4 + 1)]);
        return greys;
    }

    engine::Engine engine_;
};

// Needs a row that is not empty, since the extremes are dereferenced at once.
void ExpectTwoShadesInTurn(const std::vector<int>& greys, const char* when) {
    const auto [darkest, lightest] = std::minmax_element(greys.begin(), greys.end());
    // Fatal, because the darkest value is the divisor below.
    ASSERT_GT(*darkest, 0) << when;
    const double shade = static_cast<double>(*lightest) / *darkest;
    EXPECT_GT(shade, kLeastShade) << when;
    EXPECT_LT(shade, kMostShade) << when;
    const int middle = (*darkest + *lightest) / 2;
    int changes = 0;
    // Counts crossings of the midpoint. The greys 100, 100, 110, 110, 100 have their midpoint at
    // 105 and give two changes.
    for (std::size_t x = 1; x < greys.size(); ++x) changes += (greys[x] > middle) != (greys[x - 1] > middle);
    EXPECT_GE(changes, kLeastChanges) << when;
}

TEST_F(CheckedFloorTest, EveryOtherSquareIsAShadeLighterDrawnAloneOrMerged) {
    ExpectTwoShadesInTurn(MiddleRow(1), "drawn alone");
    // Must come second: the frames drawn here are what moves the floor into a batch.
    ExpectTwoShadesInTurn(MiddleRow(frontend::StaticBatches::kSettleFrames + 1), "merged");
}

}  // namespace
