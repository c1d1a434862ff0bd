#pragma once

#include "engine/core/Vector3.h"
#include "frontend/Matrix4.h"

namespace frontend {

// The sun's depth map: one square depth texture drawn from the sun over a
// box around the part of the world the camera looks at, sampled with one
// depth comparison per pixel.
class ShadowMap {
public:
    static constexpr int kSize = 1024;
    static constexpr float kHalfExtent = 45;  // metres around the focus
    static constexpr float kSunDistance = 150;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // The sun's view-projection for a box centred on `focus`.
    static Matrix4 ViewProjection(engine::Vector3 focus, engine::Vector3 towardSun);
    // Binds the map as the target, cleared.
    void Begin();
    unsigned texture() const { return texture_; }

private:
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
};

}  // namespace frontend
