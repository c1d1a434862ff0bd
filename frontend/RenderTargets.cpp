/*
 * Gives flat render targets a GL texture each and draws blits into it on demand. Show saves the
 * canvas state, fetches or makes the target's GL objects, runs a pending blit into them and
 * returns the colour texture; the saved state comes back as Show returns. EndFrame passes the end
 * of the frame on to the source cache and the target table.
 */
#include "frontend/RenderTargets.h"

#include <algorithm>
#include <array>

#include "engine/render/RenderTexture.h"
#include "frontend/GlApi.h"
#include "frontend/ShaderProgram.h"

namespace frontend {
namespace {

constexpr int kSourceUnit = 0;

// The tint multiplies and the emission adds, to the colour only: a white source with tint 0.5 and
// emission 0.2 gives 0.7, while alpha is source alpha times tint alpha.
constexpr const char* kBlitFragment = R"(
uniform sampler2D source;
uniform vec4 tint;
uniform vec3 emission;
in vec2 vUv;
out vec4 fragColour;
void main() { fragColour = texture(source, vUv) * tint + vec4(emission, 0.0); }
)";

// Only one level is allocated, so the default mipmapped filter would leave the texture incomplete.
void SetFlatParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The canvas's framebuffer, viewport and scissor, put back after drawing elsewhere.
class CanvasState {
public:
    CanvasState() : scissor_(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
    }
    ~CanvasState() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        // Make and Blit turn the scissor test off and never on, so a canvas without one needs
        // nothing here.
        if (scissor_) glEnable(GL_SCISSOR_TEST);
    }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

private:
    GLint framebuffer_ = 0;
    std::array<GLint, 4> viewport_{};
    bool scissor_;
};

}  // namespace

RenderTargets::RenderTargets()
    : blit_(std::make_unique<ShaderProgram>(ShaderProgram::kFullScreenVertex, kBlitFragment)) {
    glGenVertexArrays(1, &vao_);
    // Sampled when a blit has no source, which leaves plain tint plus emission.
    const std::array<unsigned char, 4> white{255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    SetFlatParameters();
    glBindTexture(GL_TEXTURE_2D, 0);
}

RenderTargets::~RenderTargets() {
    glDeleteTextures(1, &white_);
    glDeleteVertexArrays(1, &vao_);
}

void RenderTargets::Release(Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depth);
    glDeleteTextures(1, &target.colour);
}

// Leaves its framebuffer bound and the scissor test off, so it must run under a CanvasState, as in
// Show.
RenderTargets::Target RenderTargets::Make(const engine::RenderTexture& target) {
    Target gl;
    const int width = std::max(1, target.width());
    const int height = std::max(1, target.height());
    glGenTextures(1, &gl.colour);
    glBindTexture(GL_TEXTURE_2D, gl.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetFlatParameters();
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &gl.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl.colour, 0);
    // Without depth bits the name stays 0, which drops the depth clear below and which
    // glDeleteRenderbuffers ignores.
    if (target.depthBits() > 0) {
        glGenRenderbuffers(1, &gl.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, gl.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl.depth);
    }
    // Nothing drawn yet shows as nothing, not as whatever the memory held.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | (gl.depth ? GL_DEPTH_BUFFER_BIT : 0));
    return gl;
}

unsigned RenderTargets::Show(const std::shared_ptr<engine::RenderTexture>& target) {
    // Made before Get, because Make already binds another framebuffer.
    const CanvasState canvas;
    const Target& gl = targets_.Get(target, Make);
    if (target->pendingBlit()) Blit(*target, gl);
    return gl.colour;
}

// Overwrites the whole target: with blending off the shader's alpha is stored as it is, and with
// depth test and culling off nothing rejects the triangle. Those three stay off afterwards, since
// CanvasState covers only framebuffer, viewport and scissor.
void RenderTargets::Blit(engine::RenderTexture& target, const Target& gl) {
    const engine::RenderTexture::Blit& request = *target.pendingBlit();
    glBindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer);
    glViewport(0, 0, std::max(1, target.width()), std::max(1, target.height()));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    blit_->Use();
    const engine::Color& tint = request.material.color;
    const engine::Color& glow = request.material.emission;
    glUniform4f(blit_->Uniform("tint"), tint.r, tint.g, tint.b, tint.a);
    glUniform3f(blit_->Uniform("emission"), glow.r, glow.g, glow.b);
    glUniform1i(blit_->Uniform("source"), kSourceUnit);
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);
    glBindTexture(GL_TEXTURE_2D, request.source ? sources_.Get(request.source) : white_);
    glBindVertexArray(vao_);
    // The vertex shader needs no attributes, but a core profile still wants a vertex array bound.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Comes last, because request refers to the pending blit the target holds.
    target.MarkDrawn();
}

void RenderTargets::EndFrame() {
    sources_.EndFrame();
    targets_.ReleaseExpired();
}

}  // namespace frontend
