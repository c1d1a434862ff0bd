/*
 * Measures rich text by summing glyph advances over the runs RichText::Parse returns, and wraps it
 * greedily to test it against a box. Fits and LineWidth both build on Advance, which takes its
 * font from Font, a cache keyed by size and weight that opens each font on first use. Where a font
 * cannot be opened, advances are 0 and line heights fall back to the requested size, so ask
 * available() before relying on a result.
 */
#include "frontend/FontMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Text.h"
#include "frontend/RichText.h"

namespace frontend {
namespace {

constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 200;
constexpr char32_t kLastBmpCodepoint = 0xFFFF;
constexpr char32_t kReplacement = '?';
constexpr float kSlack = 0.5f;  // pixels of rounding allowed

struct Glyph {
    float advance;
    float height;
    bool space;
    bool newline;
};

}  // namespace

// SDL_ttf counts its users, so this and the renderer's glyph cache can come and go in any order.
FontMetrics::FontMetrics() : started_(TTF_Init() == 0) {}

// Fonts have to be closed before TTF_Quit, which balances this object's own TTF_Init and so runs
// only if that succeeded.
FontMetrics::~FontMetrics() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

// Clamping comes before the lookup, so sizes 250 and 200 share one font. A failed open is stored
// as null too and is not tried again.
TTF_Font* FontMetrics::Font(int size, bool bold) {
    size = std::clamp(size, kSmallestSize, kLargestSize);
    const auto key = std::make_pair(size, bold);
    const auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = started_ ? TTF_OpenFont(bold ? kBoldFont : kRegularFont, size) : nullptr;
    return fonts_.emplace(key, font).first->second;
}

bool FontMetrics::available() { return Font(engine::Text::kDefaultFontSize, false) != nullptr; }

float FontMetrics::Advance(char32_t codepoint, int size, bool bold) {
    TTF_Font* font = Font(size, bold);
    if (!font) return 0;
    // The glyph call takes 16 bits: without this, 0x1F600 would be cut to 0xF600 and measured as
    // another character.
    if (codepoint > kLastBmpCodepoint) codepoint = kReplacement;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics(font, static_cast<Uint16>(codepoint), &minX, &maxX, &minY, &maxY, &advance);
    return static_cast<float>(advance);
}

float FontMetrics::LineHeight(int size, bool bold) {
    TTF_Font* font = Font(size, bold);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size);
}

float FontMetrics::LineWidth(std::string_view text, int size) {
    float width = 0;
    for (const auto& run : RichText::Parse(text, engine::Color::white(), size))
        for (const char32_t cp : run.text) width += Advance(cp, run.size, run.bold);
    return width;
}

bool FontMetrics::Fits(std::string_view text, engine::Vector2 box, int size) {
    std::vector<Glyph> glyphs;
    for (const auto& run : RichText::Parse(text, engine::Color::white(), size))
        for (const char32_t cp : run.text)
            glyphs.push_back({Advance(cp, run.size, run.bold), LineHeight(run.size, run.bold), cp == ' ', cp == '\n'});
    float height = 0;
    float lineWidth = 0;
    float lineHeight = 0;
    for (std::size_t i = 0; i < glyphs.size();) {
        if (glyphs[i].newline) {
            // A blank line still takes the height of its newline glyph.
            height += std::max(lineHeight, glyphs[i].height);
            lineWidth = lineHeight = 0;
            ++i;
            continue;
        }
        // The next word and the spaces before it.
        std::size_t end = i;
        float word = 0;
        float tallest = 0;
        while (end < glyphs.size() && glyphs[end].space) word += glyphs[end++].advance;
        const float spaces = word;
        while (end < glyphs.size() && !glyphs[end].space && !glyphs[end].newline) {
            word += glyphs[end].advance;
            tallest = std::max(tallest, glyphs[end++].height);
        }
        if (word - spaces > box.x + kSlack) return false;
        // In a box 100 wide, a word of 60, a space of 10 and a word of 50 make 120, so the second
        // word starts a new line at width 50, its space dropped.
        if (lineWidth > 0 && lineWidth + word > box.x + kSlack) {
            height += lineHeight;
            lineWidth = word - spaces;
            lineHeight = tallest;
        } else {
            lineWidth += word;
            lineHeight = std::max(lineHeight, tallest);
        }
        i = end;
    }
    // The last line has no wrap after it to add its height.
    height += lineHeight;
    return height <= box.y + kSlack;
}

}  // namespace frontend
