#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FrameSystem.h"
#include "engine/core/Vector2.h"
#include "frontend/AdOverlay.h"
#include "frontend/RenderScale.h"

struct SDL_Window;

namespace engine {
class EventSystem;
class Scene;
}  // namespace engine

namespace frontend {

class RenderDevice;
class InputMapper;
class MixerAudioBackend;

// The game's window on a GL 3.3 core context. Frame() is one frame at real
// speed: the window's events become input, the game steps (its render step
// draws the frame into the offscreen canvas), the canvas is letterboxed into
// the window, and the loop waits out the rest of 1/60 s. Frames that take
// longer than that are drawn at a lower resolution (RenderScale). A window
// of the canvas's own size at full resolution is drawn into directly, since
// on a software rasteriser the copy out of the canvas costs as much as a
// simple frame. The letterbox is
// worked out from the window's size of the moment, for drawing and for
// pointer input alike, so a size change (F11 with no window manager) needs no
// resize event to land right. F11 toggles a borderless window over the whole
// display (with or without a window manager), F12 saves a screenshot to
// the data folder's screenshots/, closing the window quits the game at the
// end of the frame. The mixer becomes the audio backend for the window's life.
class GameWindow : public engine::FrameSystem {
public:
    struct Options {
        bool drivesAds = true;
        std::filesystem::path screenshotFolder;
        std::string title = "Busline";
        // False where the host calls Frame() at the screen's rate (the browser).
        bool selfPaced = true;
    };

    // Throws std::runtime_error when no window can be opened.
    GameWindow(engine::EventSystem& pointer, std::function<void()> stepGame, Options options);
    ~GameWindow() override;

    void Frame();
    void Render() override;
    void RealtimeStep(double realDelta) override;
    const AdOverlay& ads() const { return ads_; }

private:
    void PumpEvents();
    void ToggleFullscreen();
    void Present();
    void CopyCanvas(int width, int height);
    void JudgeScale(double frameSeconds);
    void SaveScreenshot();
    engine::Vector2 WindowSize() const;

    Options options_;
    std::function<void()> stepGame_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
    AdOverlay ads_;
    std::unique_ptr<InputMapper> input_;
    MixerAudioBackend* audio_ = nullptr;
    RenderScale scale_;
    const engine::Scene* scene_ = nullptr;
    bool drawn_ = false;
    bool fullscreen_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;  // where F11 puts the window back
    bool direct_ = false;
    unsigned long long frameStart_ = 0;
    int shots_ = 0;
};

}  // namespace frontend
