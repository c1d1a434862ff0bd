#pragma once

#include <memory>

#include "frontend/TargetTable.h"
#include "frontend/TextureCache.h"

namespace engine {
class RenderTexture;
}

namespace frontend {

class ShaderProgram;

// The GL side of the engine's flat render targets: a colour texture (and a
// depth buffer when the target asks for one) per target something shows,
// into which the target's pending blit is drawn when it is next shown.
// Needs a current GL context for its whole life.
class RenderTargets {
public:
    RenderTargets();
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // The target's colour texture (GL rows bottom up), after drawing its
    // pending blit. Puts the canvas's framebuffer, viewport and scissor back;
    // the caller flushes what it batched before, and sets its own program,
    // blending and bindings again when it next draws (as Painter does).
    unsigned Show(const std::shared_ptr<engine::RenderTexture>& target);
    // Lets go of the pictures of targets nothing holds any more.
    void EndFrame();

private:
    struct Target {
        unsigned colour = 0;
        unsigned depth = 0;
        unsigned framebuffer = 0;
    };

    static Target Make(const engine::RenderTexture& target);
    static void Release(Target& target);
    void Blit(engine::RenderTexture& target, const Target& gl);

    TargetTable<Target> targets_{Release};
    TextureCache sources_;
    std::unique_ptr<ShaderProgram> blit_;
    unsigned vao_ = 0;
    unsigned white_ = 0;
};

}  // namespace frontend
