#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/GlyphCache.h"
#include "frontend/Painter.h"
#include "frontend/RichText.h"
#include "frontend/TextPainter.h"

namespace {

TEST(RichText, ColourTagsSplitTheRuns) {
    const auto runs = frontend::RichText::Parse("Coins <color=#FF0000>5</color> left", engine::Color::black(), 20);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, U"5");
    EXPECT_EQ(runs[1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].color, engine::Color::black());
}

TEST(RichText, UnknownTagsStayAsText) {
    const auto runs = frontend::RichText::Parse("a <3 b", engine::Color::black(), 20);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, U"a <3 b");
}

// Counts pixels close to a colour on the surface.
int CountNear(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b) {
    int count = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            if (std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40) ++count;
        }
    return count;
}

TEST(RichText, ColourTagsDrawInTheirColours) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        frontend::Painter painter(renderer, {400, 100});
        frontend::GlyphCache glyphs(renderer);
        frontend::TextPainter text(painter, glyphs);
        painter.Clear(engine::Color::black());
        text.Draw("WW<color=#00FF00>WW</color><color=#0000FF>WW</color>", {0, 0, 400, 100}, {1, 0, 0, 1}, 40,
                  engine::Text::Alignment::MiddleCenter);
        SDL_RenderPresent(renderer);
        EXPECT_GT(CountNear(surface, 255, 0, 0), 50);
        EXPECT_GT(CountNear(surface, 0, 255, 0), 50);
        EXPECT_GT(CountNear(surface, 0, 0, 255), 50);
        EXPECT_GT(glyphs.glyphCount(), 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
