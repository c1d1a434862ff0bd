#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class RenderTexture;
}

namespace utilities {

// Films the world around its object into a cube map, after the frame's
// updates, for materials that reflect it (the garage's showroom bus). The
// camera on the object gives the clip planes; it is kept switched off so it
// never draws to the screen itself. The room around a showroom probe stands
// still, so the six faces are filmed when the probe comes on and when asked
// (a new bus on the platform), not every frame.
class RenderCubemap : public engine::Component {
public:
    static constexpr int kDefaultResolution = 256;
    static constexpr int kDepthBits = 24;

    std::shared_ptr<engine::RenderTexture> cubemap;
    int resolution = kDefaultResolution;  // pixels along a face's edge

    void Awake() override { Initialize(); }
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;
    // A scene's own cube map is kept; without one a square one is made.
    void Initialize();
    // Films the faces again at the end of this frame's updates.
    void Refresh() { due_ = true; }

private:
    bool due_ = false;
};

}  // namespace utilities
