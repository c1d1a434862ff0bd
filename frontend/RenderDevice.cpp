/*
 * Chooses the surface a frame is drawn to and keeps the GL objects for it. The draw calls first
 * bring the FrameRenderer, and the canvas where one is used, to the wanted size, then bind the
 * canvas or the window's framebuffer 0 and let the renderer draw. A new device becomes the current
 * one and remembers the one before it, which takes over again when it goes.
 */
#include "frontend/RenderDevice.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "frontend/CanvasStretch.h"
#include "frontend/FrameRenderer.h"
#include "frontend/Framebuffer.h"
#include "frontend/GlApi.h"
#include "frontend/HeadlessGlContext.h"

namespace frontend {
namespace {

RenderDevice* current = nullptr;

void RequireVersion() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major > kGlMajor || (major == kGlMajor && minor >= kGlMinor)) return;
    throw std::runtime_error(std::string("no ") + kGlName + " context: the driver offers " + std::to_string(major) +
                             "." + std::to_string(minor));
}

}  // namespace

RenderDevice::RenderDevice(std::unique_ptr<HeadlessGlContext> context) : context_(std::move(context)) {
    RequireVersion();
    EnsureFrame();
    // Registered last, so a throw from the version check or the renderer leaves the earlier device
    // current.
    previous_ = current;
    current = this;
}

RenderDevice::~RenderDevice() {
    // The resets below delete GL objects, which needs their own context current.
    if (context_) context_->MakeCurrent();
    stretch_.reset();
    frame_.reset();
    canvas_.reset();
    if (current == this) current = previous_;
}

RenderDevice& RenderDevice::Current() {
    if (current) return *current;
    // Kept for the process: its shaders and uploaded meshes serve every screenshot.
    static RenderDevice headless(std::make_unique<HeadlessGlContext>());
    return headless;
}

// The frame renderer (its shaders and uploads) is kept when only the scale changes.
void RenderDevice::EnsureFrame() {
    const engine::Vector2 wanted = FrameRenderer::CanvasSize();
    if (frame_ && wanted == size_) return;
    // The old renderer goes before the new one is built, so the two do not hold GL objects at
    // once.
    frame_.reset();
    size_ = wanted;
    frame_ = std::make_unique<FrameRenderer>(size_);
}

void RenderDevice::EnsureCanvas(float scale) {
    EnsureFrame();
    // A size of 1280 by 720 at scale 0.7 gives 896 by 504.
    const int width = static_cast<int>(std::lround(size_.x * scale));
    const int height = static_cast<int>(std::lround(size_.y * scale));
    if (canvas_ && canvas_->width() == width && canvas_->height() == height) return;
    canvas_ = std::make_unique<Framebuffer>(width, height);
}

void RenderDevice::DrawFrame(const AdOverlay& ads, float scale) {
    if (context_) context_->MakeCurrent();
    EnsureCanvas(scale);
    canvas_->Bind();
    frame_->Draw(ads, {static_cast<float>(canvas_->width()), static_cast<float>(canvas_->height())});
}

void RenderDevice::Finish() const { glFinish(); }

const WorldStats& RenderDevice::worldStats() const { return frame_->worldStats(); }

void RenderDevice::DrawFrameToWindow(const AdOverlay& ads) {
    EnsureFrame();
    // Drawn straight into the window, the canvas is not needed until a screenshot asks for it.
    canvas_.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(size_.x), static_cast<GLsizei>(size_.y));
    frame_->Draw(ads, size_);
}

void RenderDevice::DrawFrameOverWindow(const AdOverlay& ads, float scale) {
    EnsureCanvas(scale);
    canvas_->Bind();
    const bool world = frame_->DrawWorld({static_cast<float>(canvas_->width()), static_cast<float>(canvas_->height())});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(size_.x), static_cast<GLsizei>(size_.y));
    if (!stretch_) stretch_ = std::make_unique<CanvasStretch>();
    // Comes before the overlay, since the stretched world would otherwise cover the UI.
    stretch_->Draw(canvas_->colourTexture());
    frame_->DrawOverlay(ads, size_, world);
}

// Needs a canvas, so DrawFrame must come first: DrawFrameToWindow drops it, and after
// DrawFrameOverWindow it holds the world without the overlay.
std::vector<unsigned char> RenderDevice::ReadPixels() const {
    Finish();
    return canvas_->ReadPixels();
}

}  // namespace frontend
