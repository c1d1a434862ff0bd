#pragma once

#include <array>
#include <cstddef>

#include "frontend/ShadowBox.h"

namespace frontend {

// The sun's depth map: one square depth texture drawn from the sun over a
// ShadowBox, sampled with one depth comparison per pixel, and beside it a
// copy holding the still geometry alone, so that what moves can be drawn
// over it anew without drawing the still geometry again. A picture drawn at
// a lower resolution gets maps with as few more texels.
class ShadowMap {
public:
    static constexpr int kSize = 1024;  // texels a side, for a picture at full resolution

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Sizes the maps for a picture at `scale` of full resolution; true when
    // that changed their size (what they held is gone).
    bool Fit(float scale);
    // Binds the map as the target, cleared.
    void Begin();
    // Texels of the map, counted from its lower left corner.
    struct Strip {
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct Strips {
        std::array<Strip, 2> strips{};
        std::size_t count = 0;
    };
    // Binds the map as the target holding the still copy, its texels moved by
    // `shift`; returns the strips that uncovers, cleared and left to be drawn.
    Strips Restore(ShadowBox::Shift shift);
    // `viewProjection` narrowed to what falls in `strip` of a map of `size`
    // texels a side, for culling.
    static Matrix4 Narrowed(const Matrix4& viewProjection, const Strip& strip, int size);
    // Copies the map, holding the still geometry alone, as the still copy.
    void KeepStill();
    unsigned texture() const { return live_.texture; }
    int size() const { return size_; }

private:
    struct Layer {
        unsigned framebuffer = 0;
        unsigned texture = 0;
    };
    void Allocate();

    Layer live_;
    Layer still_;
    int size_ = kSize;
};

}  // namespace frontend
