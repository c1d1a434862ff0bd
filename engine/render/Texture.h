#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// An RGBA image made on the CPU (8 bits a channel, rows bottom to top), for a
// look painted in code. A texture is built once and shared read-only by the
// materials that show it; the front-end uploads it the first time it is drawn.
//
// Meshes carry no texture coordinates: a textured mesh is projected onto its
// own bounding box, and the image is split into three bands of equal height,
// bottom to top: the right (+x) side, the left (-x) side, then the ends and
// the roof. On each side band the image's left edge is the rear (-z) end and
// up is up, so a graphic painted once in side coordinates sits the same way
// on both sides of a bus.
struct Texture {
    static constexpr int kBands = 3;
    enum Band { RightSide = 0, LeftSide = 1, Caps = 2 };

    using Rgba = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, row 0 at the bottom

    Texture(int w, int h, Color fill);

    int bandHeight() const { return height / kBands; }
    Color At(int x, int y) const;
    // Ignores pixels outside the image. Colour alpha blends over what is there.
    void Blend(int x, int y, Color color);
    void Set(int x, int y, Color color) { Put(x, y, Encode(color)); }
    // The same with a colour encoded once, for painting many pixels alike.
    void Put(int x, int y, Rgba rgba);
    static Rgba Encode(Color color);
    bool operator==(const Texture&) const = default;
};

}  // namespace engine
