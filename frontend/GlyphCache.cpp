/*
 * Turns a character, size and weight into a white bitmap in an atlas texture, plus the
 * measurements needed to lay out text. Get answers from its map when it can; otherwise it takes
 * the font from Font, rasterises the glyph, reserves room through Place and uploads the pixels
 * there. Glyphs, fonts and pages are kept until the destructor, so the cache grows with each new
 * combination asked for.
 */
#include "frontend/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "frontend/GlApi.h"

namespace frontend {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 200;
constexpr char32_t kLastBmpCodepoint = 0xFFFF;
constexpr char32_t kReplacement = '?';
constexpr int kPageSize = 1024;
// Blank texels around each glyph, so linear filtering never bleeds a neighbour in.
constexpr int kPadding = 1;

unsigned NewPage() {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Cleared to transparent because a desktop GL texture made without data has undefined texels,
    // and nothing writes to the padding later.
    const std::vector<unsigned char> clear(static_cast<std::size_t>(kPageSize * kPageSize * 4), 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

GlyphCache::GlyphCache() { ttfStarted_ = TTF_Init() == 0; }

GlyphCache::~GlyphCache() {
    if (!pages_.empty()) glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* GlyphCache::Font(int size, bool bold) {
    const auto key = std::make_pair(size, bold);
    const auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // A failed open is stored as null too, so a missing font is tried once per size and weight,
    // not once per glyph.
    TTF_Font* font = ttfStarted_ ? TTF_OpenFont(bold ? kBoldFont : kRegularFont, size) : nullptr;
    fonts_[key] = font;
    return font;
}

TextureHandle GlyphCache::Place(int width, int height) {
    // The right padding counts towards the fit: at penX_ 1003 a width of 20 needs exactly 1024 and
    // stays, while 21 wraps. The new row starts below the tallest glyph of the old one.
    if (pages_.empty() || penX_ + width + kPadding > kPageSize) {
        penX_ = kPadding;
        penY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (pages_.empty() || penY_ + height + kPadding > kPageSize) {
        pages_.push_back(NewPage());
        penX_ = kPadding;
        penY_ = kPadding;
        rowHeight_ = 0;
    }
    const float size = kPageSize;
    TextureHandle place{pages_.back(), static_cast<float>(penX_) / size, static_cast<float>(penY_) / size,
                        static_cast<float>(penX_ + width) / size, static_cast<float>(penY_ + height) / size};
    penX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height);
    return place;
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
    SDL_Surface* rendered = TTF_RenderGlyph_Blended(font, ch, SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Blanks and glyphs too large for a page are still cached, with their advance but no texture.
    if (surface && surface->w > 0 && surface->h > 0 && surface->w < kPageSize && surface->h < kPageSize) {
        glyph.width = surface->w;
        glyph.height = surface->h;
        glyph.texture = Place(surface->w, surface->h);
        glBindTexture(GL_TEXTURE_2D, glyph.texture.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
        // Dividing by 1024 and multiplying back is exact in float, a power of two, so the casts
        // recover the pen position unchanged.
        glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glyph.texture.u0 * kPageSize),
                        static_cast<GLint>(glyph.texture.v0 * kPageSize), surface->w, surface->h, GL_RGBA,
                        GL_UNSIGNED_BYTE, surface->pixels);
        // Row length is context-wide state; left set, it would skew later uploads from tightly
        // packed data.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    SDL_FreeSurface(surface);
    SDL_FreeSurface(rendered);
    // Map nodes do not move and nothing is erased, so the pointer stays valid for the cache's
    // life.
    return &glyphs_.emplace(key, glyph).first->second;
}

int GlyphCache::LineHeight(int size, bool bold) {
    TTF_Font* font = Font(std::clamp(size, kSmallestSize, kLargestSize), bold);
    return font ? TTF_FontLineSkip(font) : size;
}

}  // namespace frontend
