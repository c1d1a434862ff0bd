#pragma once

#include <functional>
#include <memory>

#include "frontend/CameraView.h"
#include "frontend/TargetTable.h"

namespace engine {
class RenderTexture;
}

namespace frontend {

// The GL side of the engine's cube maps: one cube texture with its depth
// buffer per cube render target the world's materials reflect, filmed face
// by face when the engine asks. Unit kUnit always holds a cube texture (a
// black one when nothing reflects), so the world shader's cube sampler never
// meets a texture of another kind.
class ReflectionProbes {
public:
    static constexpr int kUnit = 2;
    static constexpr int kFaces = 6;

    // Draws one view into the bound target, leaving out what reflects `probe`.
    using DrawFace = std::function<void(const CameraView& view, const engine::RenderTexture& probe)>;

    ReflectionProbes();
    ~ReflectionProbes();
    ReflectionProbes(const ReflectionProbes&) = delete;
    ReflectionProbes& operator=(const ReflectionProbes&) = delete;

    // Films the target's pending capture, if it has one.
    void Capture(const std::shared_ptr<engine::RenderTexture>& target, const DrawFace& draw);
    // Binds the target's cube texture (or the black one) to kUnit.
    void Bind(const engine::RenderTexture* target) const;
    // Lets go of the textures of targets nothing holds any more.
    void EndFrame();

    // The view of face `face` (GL's order +x, -x, +y, -y, +z, -z) from
    // `eye`, oriented as GL looks cube maps up; it is a mirror view in the
    // left-handed world.
    static CameraView FaceView(engine::Vector3 eye, int face, int size, float nearPlane, float farPlane);

private:
    struct Probe {
        unsigned texture = 0;
        unsigned depth = 0;
        unsigned framebuffer = 0;
    };

    static Probe Make(const engine::RenderTexture& target);
    static void Release(Probe& probe);

    TargetTable<Probe> probes_{Release};
    unsigned black_ = 0;
};

}  // namespace frontend
