#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class RenderTexture;
}

namespace utilities {

// Films the world around its object into a cube map every frame, after the
// frame's updates, for materials that reflect it (the garage's showroom
// bus). The camera on the object gives the clip planes; it is kept switched
// off so it never draws to the screen itself.
class RenderCubemap : public engine::Component {
public:
    static constexpr int kDefaultResolution = 256;
    static constexpr int kDepthBits = 24;

    std::shared_ptr<engine::RenderTexture> cubemap;
    int resolution = kDefaultResolution;  // pixels along a face's edge

    void Awake() override { Initialize(); }
    void LateUpdate() override;
    // A scene's own cube map is kept; without one a square one is made.
    void Initialize();
};

}  // namespace utilities
