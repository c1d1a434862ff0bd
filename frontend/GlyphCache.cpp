#include "frontend/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace frontend {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 200;
constexpr char32_t kLastBmpCodepoint = 0xFFFF;
constexpr char32_t kReplacement = '?';

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfStarted_ = TTF_Init() == 0;
}

GlyphCache::~GlyphCache() {
    for (auto& [key, glyph] : glyphs_)
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* GlyphCache::Font(int size, bool bold) {
    const auto key = std::make_pair(size, bold);
    const auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = ttfStarted_ ? TTF_OpenFont(bold ? kBoldFont : kRegularFont, size) : nullptr;
    fonts_[key] = font;
    return font;
}

const GlyphCache::Glyph* GlyphCache::Get(char32_t codepoint, int size, bool bold) {
    size = std::clamp(size, kSmallestSize, kLargestSize);
    if (codepoint > kLastBmpCodepoint) codepoint = kReplacement;
    const auto key = std::make_tuple(codepoint, size, bold);
    const auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    TTF_Font* font = Font(size, bold);
    if (!font) return nullptr;
    const auto ch = static_cast<Uint16>(codepoint);
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    TTF_GlyphMetrics(font, ch, &minX, &maxX, &minY, &maxY, &glyph.advance);
    if (SDL_Surface* surface = TTF_RenderGlyph_Blended(font, ch, SDL_Color{255, 255, 255, 255})) {
        glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        glyph.width = surface->w;
        glyph.height = surface->h;
        SDL_FreeSurface(surface);
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

int GlyphCache::LineHeight(int size, bool bold) {
    TTF_Font* font = Font(std::clamp(size, kSmallestSize, kLargestSize), bold);
    return font ? TTF_FontLineSkip(font) : size;
}

}  // namespace frontend
