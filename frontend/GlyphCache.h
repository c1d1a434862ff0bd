#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "frontend/TextureHandle.h"

typedef struct _TTF_Font TTF_Font;

namespace frontend {

// White glyphs of the DejaVu fonts rendered by SDL_ttf on first use and
// packed into atlas textures (rows of glyphs, a new page when one is full),
// so a frame of text is a few batched quads; the painter tints them.
// Without the font files (or SDL_ttf) text is simply not drawn. Needs a
// current GL context for its whole life.
class GlyphCache {
public:
    struct Glyph {
        TextureHandle texture;  // empty for blanks
        int width = 0;
        int height = 0;
        int advance = 0;
    };

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Null when the font cannot be opened.
    const Glyph* Get(char32_t codepoint, int size, bool bold);
    int LineHeight(int size, bool bold);
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    TTF_Font* Font(int size, bool bold);
    // A place of width × height in the current page, opening a new page when full.
    TextureHandle Place(int width, int height);

    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
    std::vector<unsigned> pages_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace frontend
