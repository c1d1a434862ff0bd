/*
 * Checks colour tags in text at both ends: the runs the parser splits a string into, and the
 * pixels that end up on an off-screen framebuffer. The drawing test needs a live engine and a
 * current GL context before it makes its framebuffer, painter and glyph cache.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "frontend/Framebuffer.h"
#include "frontend/GlyphCache.h"
#include "frontend/Painter.h"
#include "frontend/RenderDevice.h"
#include "frontend/RichText.h"
#include "frontend/TextPainter.h"

namespace {

TEST(RichText, ColourTagsSplitTheRuns) {
    const auto runs = frontend::RichText::Parse("Coins <color=#FF0000>5</color> left", engine::Color::black(), 20);
    // The runs are the text before the tag, the tagged "5" and the text after it, which falls back
    // to the base colour.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, U"5");
    EXPECT_EQ(runs[1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].color, engine::Color::black());
}

TEST(RichText, UnknownTagsStayAsText) {
    const auto runs = frontend::RichText::Parse("a <3 b", engine::Color::black(), 20);
    // The "<" opens no known tag, so nothing is swallowed and no run is split off.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, U"a <3 b");
}

// Counts pixels close to a colour in RGBA rows.
int CountNear(const std::vector<unsigned char>& pixels, int r, int g, int b) {
    int count = 0;
    // Four bytes to a pixel; alpha is not compared. Glyph edges half blended into black are more
    // than 40 off and do not count.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (std::abs(pixels[i] - r) < 40 && std::abs(pixels[i + 1] - g) < 40 && std::abs(pixels[i + 2] - b) < 40)
            ++count;
    return count;
}

TEST(RichText, ColourTagsDrawInTheirColours) {
    engine::Engine engine;
    frontend::RenderDevice::Current();  // a current GL context
    frontend::Framebuffer target(400, 100);
    target.Bind();
    frontend::Painter painter({400, 100});
    frontend::GlyphCache glyphs;
    frontend::TextPainter text(painter, glyphs);
    painter.Begin({400, 100}, engine::Color::black());
    // The untagged letters take the base colour, red, so each of the three pairs has a channel of
    // its own to be counted by.
    text.Draw("WW<color=#00FF00>WW</color><color=#0000FF>WW</color>", {0, 0, 400, 100}, {1, 0, 0, 1}, 40,
              engine::Text::Alignment::MiddleCenter);
    // Ends the drawing that Begin started; the pixels are read only after it.
    painter.Flush();
    const auto pixels = target.ReadPixels();
    EXPECT_GT(CountNear(pixels, 255, 0, 0), 50);
    EXPECT_GT(CountNear(pixels, 0, 255, 0), 50);
    EXPECT_GT(CountNear(pixels, 0, 0, 255), 50);
    EXPECT_GT(glyphs.glyphCount(), 0u);
}

}  // namespace
