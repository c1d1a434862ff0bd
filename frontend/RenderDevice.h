#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "frontend/HeadlessGlContext.h"
#include "frontend/WorldStats.h"

namespace frontend {

class AdOverlay;
class CanvasStretch;
class Framebuffer;
class FrameRenderer;

// The one GL path of the game: frames are drawn into an offscreen canvas of
// the scene's orientation, which the window letterboxes onto its screen and
// screenshots read back. The window makes a device on its own context;
// without a window, Headless() opens one on a display-less EGL context the
// first time it is asked for and keeps it. Throws std::runtime_error with one
// line saying why when there is no GL 3.3.
class RenderDevice {
public:
    // On the GL context current on this thread, or on `context`.
    explicit RenderDevice(std::unique_ptr<HeadlessGlContext> context = nullptr);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The window's device while there is one, else the headless one.
    static RenderDevice& Current();

    // Draws the current frame into the canvas at `scale` of its pixels along
    // each side, resizing it when the orientation or the scale changed.
    void DrawFrame(const AdOverlay& ads, float scale = 1);
    // Draws the current frame straight into the window's own buffer of the
    // canvas's size, sparing the copy out of the canvas.
    void DrawFrameToWindow(const AdOverlay& ads);
    // The same at `scale` of the world's pixels: the world is drawn into the
    // canvas and stretched over the window's buffer, and the UI over it at
    // full resolution, so text stays sharp while the world steps down.
    void DrawFrameOverWindow(const AdOverlay& ads, float scale);
    const Framebuffer& canvas() const { return *canvas_; }
    const WorldStats& worldStats() const;
    // Waits until the frame is drawn.
    void Finish() const;
    // The canvas as RGBA rows, top row first.
    std::vector<unsigned char> ReadPixels() const;

private:
    void EnsureFrame();
    void EnsureCanvas(float scale);

    std::unique_ptr<HeadlessGlContext> context_;
    std::unique_ptr<Framebuffer> canvas_;
    std::unique_ptr<FrameRenderer> frame_;
    std::unique_ptr<CanvasStretch> stretch_;
    engine::Vector2 size_;
    RenderDevice* previous_ = nullptr;
};

}  // namespace frontend
