#include "frontend/GameWindow.h"

#include <SDL.h>

#include <fmt/format.h>

#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "frontend/FrameRenderer.h"
#include "frontend/Framebuffer.h"
#include "frontend/GlApi.h"
#include "frontend/InputMapper.h"
#include "frontend/Letterbox.h"
#include "frontend/MixerAudioBackend.h"
#include "frontend/RenderDevice.h"
#include "frontend/Screenshot.h"

namespace frontend {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kMillisecondsPerSecond = 1000;
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
// WebGL2 in the browser is OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
constexpr SDL_GLprofile kGlProfile = SDL_GL_CONTEXT_PROFILE_ES;
#else
constexpr SDL_GLprofile kGlProfile = SDL_GL_CONTEXT_PROFILE_CORE;
#endif
constexpr int kDepthBits = 24;

[[noreturn]] void NoGl() { throw std::runtime_error(std::string("no ") + kGlName + " context: " + SDL_GetError()); }

}  // namespace

GameWindow::GameWindow(engine::EventSystem& pointer, std::function<void()> stepGame, Options options)
    : options_(std::move(options)), stepGame_(std::move(stepGame)), ads_(options_.drivesAds), scale_(kFrameSeconds) {
    // SDL would turn any SIGINT/SIGTERM reaching the process group (a child
    // such as the browser launcher ending) into a quit; Ctrl-C still ends the run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlProfile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Drawn into directly when it has the canvas's size.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    const engine::Vector2 canvas = FrameRenderer::CanvasSize();
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(canvas.x), static_cast<int>(canvas.y),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) NoGl();
    if (SDL_GL_MakeCurrent(window_, context_) != 0) NoGl();
    // The loop paces itself; waiting on the screen's refresh as well would halve the rate.
    SDL_GL_SetSwapInterval(0);
    device_ = std::make_unique<RenderDevice>();
    input_ = std::make_unique<InputMapper>(pointer, ads_);
    auto audio = std::make_unique<MixerAudioBackend>();
    audio_ = audio.get();
    engine::AudioListener::Get().SetBackend(std::move(audio));
    engine::FrameLoop::Get().AddSystem(*audio_);
    engine::FrameLoop::Get().AddSystem(*this);
    frameStart_ = SDL_GetPerformanceCounter();
}

// Takes things down in dependency order: both systems leave the loop before they are destroyed,
// and the device goes while its GL context still exists. The context goes before its window, and
// SDL's subsystems last.
GameWindow::~GameWindow() {
    engine::FrameLoop::Get().RemoveSystem(*this);
    engine::FrameLoop::Get().RemoveSystem(*audio_);
    // The mixer closes with the window, before SDL itself.
    engine::AudioListener::Get().SetBackend(std::make_unique<engine::RecordingAudioBackend>());
    input_.reset();
    device_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

// In window coordinates, the ones pointer events come in.
engine::Vector2 GameWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// A borderless window over the whole display and back: the window itself
// takes the display's size, so it needs no window manager to grant a
// fullscreen state (without one, that state left the window at its old size
// while the picture was drawn for the screen's).
void GameWindow::ToggleFullscreen() {
    if (fullscreen_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        fullscreen_ = false;
        return;
    }
    SDL_Rect display;
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) {
        engine::Log::Get().Write(std::string("[Window] no fullscreen: ") + SDL_GetError());
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    fullscreen_ = true;
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine::Application::Get().Quit();
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11)
            ToggleFullscreen();
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F12)
            SaveScreenshot();
        const engine::Vector2 window = WindowSize();
        input_->Handle(event, Letterbox(FrameRenderer::CanvasSize(), window), window);
    }
    input_->PollGamepad();
}

void GameWindow::Frame() {
    PumpEvents();
    drawn_ = false;
    stepGame_();
    // In the background (a full-screen ad) the frame has no render step.
    if (!drawn_) Render();
    Present();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    JudgeScale(spent);
    if (options_.selfPaced && spent < kFrameSeconds)
        SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * kMillisecondsPerSecond));
    frameStart_ = SDL_GetPerformanceCounter();
}

void GameWindow::JudgeScale(double frameSeconds) {
    // Another scene costs what it costs: it is judged afresh.
    const engine::Scene* scene = &engine::SceneManager::Get().GetActiveScene();
    if (scene != scene_) {
        scene_ = scene;
        scale_.Forget();
    }
    if (scale_.Record(frameSeconds))
        engine::Log::Get().Write(
            fmt::format("[Render] drawing at {:.0f}% of the canvas's resolution", scale_.value() * 100));
}

void GameWindow::RealtimeStep(double realDelta) { ads_.Step(realDelta); }

void GameWindow::Render() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    const engine::Vector2 canvas = FrameRenderer::CanvasSize();
    // A window of the canvas's size is drawn into directly, the world stretched over it when it steps down.
    direct_ = static_cast<float>(w) == canvas.x && static_cast<float>(h) == canvas.y;
    if (direct_ && scale_.value() == 1)
        device_->DrawFrameToWindow(ads_);
    else if (direct_)
        device_->DrawFrameOverWindow(ads_, scale_.value());
    else
        device_->DrawFrame(ads_, scale_.value());
    drawn_ = true;
}

void GameWindow::Present() {
    // Size in pixels, which on a high-density screen can be larger than the window coordinates
    // from WindowSize.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (!direct_) CopyCanvas(w, h);
    SDL_GL_SwapWindow(window_);
}

// Fits the canvas into the window with its shape kept, scaling it as needed.
void GameWindow::CopyCanvas(int w, int h) {
    const Framebuffer& canvas = device_->canvas();
    const Letterbox box({static_cast<float>(canvas.width()), static_cast<float>(canvas.height())},
                        {static_cast<float>(w), static_cast<float>(h)});
    const auto d = box.destination();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    // A scissor left on by earlier drawing would cut both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    // Bars only where the canvas's shape leaves them: a clear is a pass over every pixel.
    if (d.width < static_cast<float>(w) || d.height < static_cast<float>(h)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.id());
    // The letterbox counts from the top, GL from the bottom.
    const auto x0 = static_cast<GLint>(d.x);
    // With a window 800 high, a top offset of 30 and a picture height of 720, the picture starts
    // 50 above the bottom.
    const auto y0 = static_cast<GLint>(static_cast<float>(h) - d.y - d.height);
    // Only colour is copied; GL allows linear filtering in a blit for colour alone.
    glBlitFramebuffer(0, 0, canvas.width(), canvas.height(), x0, y0, x0 + static_cast<GLint>(d.width),
                      y0 + static_cast<GLint>(d.height), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void GameWindow::SaveScreenshot() {
    // The next free number, so earlier sessions' shots are kept.
    std::filesystem::path file;
    // The counter goes up before each test, so names already taken are stepped over and the next
    // shot carries on from there. Numbers are padded to four digits: 7 becomes busline-0007.png.
    do file = options_.screenshotFolder / fmt::format("busline-{:04}.png", ++shots_);
    while (std::filesystem::exists(file));
    std::string error;
    // A failed save is only logged, and the game goes on.
    if (Screenshot::Save(file, ads_, error))
        engine::Log::Get().Write("[Screenshot] saved " + file.string());
    else
        engine::Log::Get().Write("[Screenshot] " + file.string() + ": " + error);
}

}  // namespace frontend
