#pragma once

namespace frontend {

// A region of a GL texture owned elsewhere (a glyph in the font atlas):
// the texture's name and the region's corners in texture coordinates.
struct TextureHandle {
    unsigned texture = 0;
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;

    explicit operator bool() const { return texture != 0; }
};

}  // namespace frontend
