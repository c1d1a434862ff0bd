#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/core/Vector2.h"

typedef struct _TTF_Font TTF_Font;

namespace frontend {

// Measures text in the game's fonts without a renderer, glyph advance by
// glyph advance as TextPainter lays it out, so a layout check can tell
// whether a label fits its box at its font size.
class FontMetrics {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontMetrics();
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // False when SDL_ttf or the font files are missing.
    bool available();
    float Advance(char32_t codepoint, int size, bool bold);
    float LineHeight(int size, bool bold);
    // Whether the label (rich-text tags allowed) fits `box` when wrapped at
    // spaces to its width: no word wider than the box, the lines no taller.
    bool Fits(std::string_view text, engine::Vector2 box, int size);
    // The width of the label (rich-text tags allowed) set on one line.
    float LineWidth(std::string_view text, int size);

private:
    TTF_Font* Font(int size, bool bold);

    bool started_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace frontend
