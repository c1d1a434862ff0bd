#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FrameSystem.h"
#include "engine/core/Vector2.h"
#include "frontend/AdOverlay.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {
class EventSystem;
}

namespace frontend {

class FrameRenderer;
class InputMapper;
class MixerAudioBackend;

// The game's window. Frame() is one frame at real speed: the window's
// events become input, the game steps (its render step draws the canvas into
// a texture), the texture is letterboxed into the window, and the loop waits
// out the rest of 1/60 s. F11 toggles fullscreen, F12 saves a screenshot to
// the data folder's screenshots/, closing the window quits the game at the
// end of the frame. The mixer becomes the audio backend for the window's life.
class GameWindow : public engine::FrameSystem {
public:
    struct Options {
        bool drivesAds = true;
        std::filesystem::path screenshotFolder;
        std::string title = "Busline";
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
    void EnsureCanvas();
    void Present();
    void SaveScreenshot();

    Options options_;
    std::function<void()> stepGame_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    engine::Vector2 canvasSize_;
    std::unique_ptr<FrameRenderer> frame_;
    AdOverlay ads_;
    std::unique_ptr<InputMapper> input_;
    MixerAudioBackend* audio_ = nullptr;
    bool drawn_ = false;
    unsigned long long frameStart_ = 0;
    int shots_ = 0;
};

}  // namespace frontend
