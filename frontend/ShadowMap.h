#pragma once

#include "engine/core/Vector3.h"
#include "frontend/Matrix4.h"

namespace frontend {

// The sun's depth map: one square depth texture drawn from the sun over a
// box around the part of the world the camera looks at, sampled with one
// depth comparison per pixel. A picture drawn at a lower resolution gets a
// map with as few more texels.
class ShadowMap {
public:
    static constexpr int kSize = 1024;  // texels a side, for a picture at full resolution
    static constexpr float kHalfExtent = 45;  // metres around the focus
    static constexpr float kSunDistance = 150;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // The sun's view-projection for a box centred on `focus`, on a map of `size` texels a side.
    static Matrix4 ViewProjection(engine::Vector3 focus, engine::Vector3 towardSun, int size = kSize);
    // Sizes the map for a picture at `scale` of full resolution; true when
    // that changed its size (what it held is gone).
    bool Fit(float scale);
    // Binds the map as the target, cleared.
    void Begin();
    unsigned texture() const { return texture_; }
    int size() const { return size_; }

private:
    void Allocate();

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    int size_ = kSize;
};

}  // namespace frontend
