/*
 * Checks pictures copied into a render texture and shown on the canvas by reading pixels back from
 * a saved screenshot. The fixture gives one object both the copier and the image that shows its
 * target, sharing a single RenderTexture. A test sets the copier's source and material, Step lets
 * the copier ask for a blit, and Shoot draws the frame, which carries the blit out, then samples
 * one pixel on either side of the middle. Step must therefore come before Shoot, or the old
 * picture is seen.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "frontend/AdOverlay.h"
#include "frontend/Screenshot.h"
#include "tests/frontend/PixelStats.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "utilities/RenderToImage.h"

namespace {

using engine::Color;
using testing_support::PixelStats;

constexpr int kTextureSize = 16;
// The most a channel may be off, in steps of 0 to 255, to allow for rounding and filtering on the
// way to the file.
constexpr int kChannelSlack = 8;
// The shown picture's rect, centred on the 1280×720 canvas (top-left origin for reading pixels).
constexpr engine::Vector2 kShownSize{400, 200};
// The picture covers x from 440 to 840, so samples at 540 and 740 fall in the middle of its
// halves, far from the seam where filtering mixes the colours.
constexpr int kLeftSample = 640 - 100;
constexpr int kRightSample = 640 + 100;
constexpr int kMiddleRow = 360;

// A texture whose left and right halves, or bottom and top halves, differ.
std::shared_ptr<const engine::Texture> Halves(Color first, Color second, bool across) {
    // Starts as all `first`; the loop then overwrites columns 8 to 15, or rows 8 to 15 when
    // `across` is false.
    auto texture = std::make_shared<engine::Texture>(kTextureSize, kTextureSize, first);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x)
            if ((across ? x : y) >= kTextureSize / 2) texture->Set(x, y, second);
    return texture;
}

std::array<int, 3> Rgb(Uint32 packed) {
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; whatever is above them is
    // dropped.
    return {static_cast<int>((packed >> 16) & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
            static_cast<int>(packed & 0xFF)};
}

std::array<int, 3> Bytes(Color c) {
    // Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

void ExpectNear(const std::array<int, 3>& seen, const std::array<int, 3>& wanted, const std::string& where) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(seen[static_cast<std::size_t>(i)], wanted[static_cast<std::size_t>(i)], kChannelSlack)
            << where << " channel " << i;
}

class RenderTargetsTest : public testing_support::EngineFixture {
protected:
    // Both point at components that SetUp adds to the scene; the fixture does not own them.
    utilities::RenderToImage* copier = nullptr;
    engine::RawImage* shown = nullptr;
    testing_support::TempFolder folder{"render-targets"};

    void SetUp() override {
        auto& canvas = Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        auto& picture = Create("Picture", &canvas);
        picture.AddComponent<engine::RectTransform>().sizeDelta = kShownSize;
        copier = &picture.AddComponent<utilities::RenderToImage>();
        // Twice as wide as high, like the shown rect, so the copy is not stretched out of shape on
        // the canvas.
        copier->RTex = std::make_shared<engine::RenderTexture>(64, 32, 0);
        shown = &picture.AddComponent<engine::RawImage>();
        // The same object the copier writes to, so what is blitted appears without any further
        // copy.
        shown->texture = copier->RTex;
        scene().Activate();
    }

    // The frame as a screenshot: the colours at the left and right samples.
    std::array<std::array<int, 3>, 2> Shoot(const std::string& name) {
        const auto file = folder.path() / (name + ".png");
        std::string error;
        // A non-fatal check, because gtest's fatal ones need a function that returns void.
        EXPECT_TRUE(frontend::Screenshot::Save(file, frontend::AdOverlay(false), error)) << error;
        SDL_Surface* image = IMG_Load(file.string().c_str());
        // Without an image both samples come back as black, and the caller's colour check goes on
        // without touching a null surface.
        if (!image) return {};
        const auto left = Rgb(PixelStats::At(image, kLeftSample, kMiddleRow));
        const auto right = Rgb(PixelStats::At(image, kRightSample, kMiddleRow));
        // The samples are plain numbers by now, so the surface can go before they are returned.
        SDL_FreeSurface(image);
        return {left, right};
    }
};

TEST_F(RenderTargetsTest, TheBlitDrawsTheSourceThroughTheMaterialIntoWhatShowsIt) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    const Color blue{0, 0, 1, 1}, yellow{1, 1, 0, 1};
    struct Case {
        const char* name;
        std::shared_ptr<const engine::Texture> source;
        Color tint;
        Color emission;
        engine::Rect uv;
        Color left;
        Color right;
    };
    // The expected colours are source times tint plus emission. Grey 0.5 under blue gives {0, 0,
    // 0.5}; white under black leaves nothing but the emission. With no source the tint stands
    // alone. In the last case the uv rect takes the lower half of the picture, where blue is, so
    // yellow must not show at either sample.
    const Case cases[] = {
        {"copied as it is", Halves(red, green, true), white, Color::clear(), {0, 0, 1, 1}, red, green},
        {"tinted by the colour", Halves(white, grey, true), blue, Color::clear(), {0, 0, 1, 1}, blue, {0, 0, 0.5f, 1}},
        {"lit by the emission",
         Halves(white, white, true),
         Color::black(),
         {0, 0.5f, 0, 1},
         {0, 0, 1, 1},
         {0, 0.5f, 0, 1},
         {0, 0.5f, 0, 1}},
        {"no source fills the colour",
         nullptr,
         {1, 0.5f, 0, 1},
         Color::clear(),
         {0, 0, 1, 1},
         {1, 0.5f, 0, 1},
         {1, 0.5f, 0, 1}},
        {"only the part of the uv rect shows",
         Halves(blue, yellow, false),
         white,
         Color::clear(),
         {0, 0, 1, 0.5f},
         blue,
         blue},
    };
    for (const Case& c : cases) {
        copier->tex = c.source;
        copier->mat.color = c.tint;
        copier->mat.emission = c.emission;
        // Set on the image that shows the target, not on the copier: the whole source is still
        // copied, and the cut is made when it is drawn.
        shown->uvRect = c.uv;
        Step();
        // The step only asks for the blit; it stays pending until a frame is drawn.
        ASSERT_TRUE(copier->RTex->pendingBlit()) << c.name;
        const auto [left, right] = Shoot("case");
        EXPECT_FALSE(copier->RTex->pendingBlit()) << c.name << ": drawn";
        ExpectNear(left, Bytes(c.left), std::string(c.name) + ", left");
        ExpectNear(right, Bytes(c.right), std::string(c.name) + ", right");
    }
}

TEST_F(RenderTargetsTest, TheTargetKeepsItsPictureUntilTheNextBlit) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    copier->tex = Halves(red, red, true);
    Step();
    // The samples are not needed, but the shot is: it is what carries out the pending blit and
    // puts red into the target.
    Shoot("first");
    // A disabled copier asks for nothing on the next step, so any red seen afterwards can only be
    // what the target kept.
    copier->SetEnabled(false);
    Step();
    ASSERT_FALSE(copier->RTex->pendingBlit());
    ExpectNear(Shoot("kept")[0], Bytes(red), "with nothing asked");
    copier->SetEnabled(true);
    // Green differs from the kept red, so a blit that was not carried out would fail here.
    copier->tex = Halves(green, green, true);
    Step();
    ExpectNear(Shoot("again")[0], Bytes(green), "after the next blit");
}

}  // namespace
