#pragma once

#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// White glyph textures of the DejaVu fonts for one renderer, made on first
// use and kept, so a frame of text costs texture copies only; the painter
// tints them. Without the font files (or SDL_ttf) text is simply not drawn.
class GlyphCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // null for blanks
        int width = 0;
        int height = 0;
        int advance = 0;
    };

    explicit GlyphCache(SDL_Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Null when the font cannot be opened.
    const Glyph* Get(char32_t codepoint, int size, bool bold);
    int LineHeight(int size, bool bold);
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    TTF_Font* Font(int size, bool bold);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
};

}  // namespace frontend
