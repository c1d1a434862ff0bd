#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "frontend/AdOverlay.h"
#include "frontend/CanvasStretch.h"
#include "frontend/FrameRenderer.h"
#include "frontend/Framebuffer.h"
#include "frontend/RenderDevice.h"
#include "menu/MenuManager.h"
#include "shell/BuildList.h"
#include "tests/support/GameFixture.h"

namespace {

using frontend::Framebuffer;

constexpr float kHalf = 0.5f;
// A channel this far from the full-resolution picture is a visible difference.
constexpr int kVisible = 24;

// The share of pixels of two pictures of one size that differ visibly.
double Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(a[i + c] - b[i + c]) > kVisible) {
                ++differing;
                break;
            }
    const std::size_t pixels = a.size() / 4;
    return static_cast<double>(differing) / static_cast<double>(pixels);
}

// A window stepping down draws the world into a smaller canvas, stretches
// it over its own buffer and draws the UI over that at full resolution.
class WorldOverWindow : public testing_support::GameFixture {
protected:
    frontend::RenderDevice& device = frontend::RenderDevice::Current();
    const frontend::AdOverlay ads{false};
    const engine::Vector2 canvas = frontend::FrameRenderer::CanvasSize();
    frontend::FrameRenderer frame{canvas};
    frontend::CanvasStretch stretch;
    Framebuffer full{static_cast<int>(canvas.x), static_cast<int>(canvas.y)};
    Framebuffer small{static_cast<int>(canvas.x * kHalf), static_cast<int>(canvas.y* kHalf)};
    Framebuffer target{static_cast<int>(canvas.x), static_cast<int>(canvas.y)};

    engine::Vector2 Size(const Framebuffer& f) const {
        return {static_cast<float>(f.width()), static_cast<float>(f.height())};
    }
    // The frame drawn whole at full resolution.
    std::vector<unsigned char> Whole() {
        full.Bind();
        frame.Draw(ads, canvas);
        return full.ReadPixels();
    }
    // The world at half resolution stretched, then the UI over it, as the window does.
    std::vector<unsigned char> OverStretchedWorld(bool& world) {
        small.Bind();
        world = frame.DrawWorld(Size(small));
        target.Bind();
        stretch.Draw(small.colourTexture());
        frame.DrawOverlay(ads, canvas, world);
        return target.ReadPixels();
    }
    // The whole frame at half resolution stretched, as the window drew it before.
    std::vector<unsigned char> WholeStretched() {
        small.Bind();
        frame.Draw(ads, Size(small));
        target.Bind();
        stretch.Draw(small.colourTexture());
        return target.ReadPixels();
    }
};

TEST_F(WorldOverWindow, TheMenusTextStaysSharpOverAStretchedBackdrop) {
    RunUntilScene(shell::kMenuScene);
    Step(30);
    const auto whole = Whole();
    bool world = true;
    const auto over = OverStretchedWorld(world);
    EXPECT_FALSE(world) << "the menu has no world";
    EXPECT_LT(Differing(whole, over), 0.001) << "the UI is drawn as at full resolution";
    EXPECT_GT(Differing(whole, WholeStretched()), 0.01) << "a stretched UI would blur the text";
}

TEST_F(WorldOverWindow, AParkingLevelsWorldIsStretchedUnderItsHud) {
    RunUntilScene(shell::kMenuScene);
    menu::MenuManager::LevelNum = 0;
    engine::SceneManager::Get().LoadScene(shell::kParkingScene);
    RunUntilScene(shell::kParkingScene);
    Step(60);
    const auto whole = Whole();
    bool world = false;
    const auto over = OverStretchedWorld(world);
    EXPECT_TRUE(world);
    // The world's edges soften where it was stretched; the picture is the same scene.
    EXPECT_LT(Differing(whole, over), 0.03);
    EXPECT_LT(Differing(whole, over), Differing(whole, WholeStretched())) << "the HUD's text is sharp";
}

}  // namespace
