/*
 * Converts between float colours and the stored bytes, four to a pixel in row order. Writes from
 * Set and Blend end in Put, which drops pixels outside the image.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kChannelMax = 255;

// Clamping comes first so that the rounded value fits a byte; 0.5 gives 127.5, stored as 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * kChannelMax));
}

}  // namespace

Texture::Texture(int w, int h, Color fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h) * 4) {
    const Rgba rgba = Encode(fill);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        std::copy(rgba.begin(), rgba.end(), pixels.begin() + static_cast<long>(i));
}

Texture::Rgba Texture::Encode(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

// Does no bounds check, so x and y must lie inside the image; Blend tests them before calling.
Color Texture::At(int x, int y) const {
    const auto* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
    return {p[0] / kChannelMax, p[1] / kChannelMax, p[2] / kChannelMax, p[3] / kChannelMax};
}

void Texture::Put(int x, int y, Rgba rgba) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::copy(rgba.begin(), rgba.end(), pixels.begin() + static_cast<long>((y * width + x) * 4));
}

void Texture::Blend(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const Color under = At(x, y);
    // The colour's own alpha is the mix weight, and the result is stored opaque whatever alpha was
    // there before.
    Color over = Color::Lerp(under, color, color.a);
    over.a = 1;
    Set(x, y, over);
}

}  // namespace engine
