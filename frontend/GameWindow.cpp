#include "frontend/GameWindow.h"

#include <SDL.h>

#include <fmt/format.h>

#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "frontend/FrameRenderer.h"
#include "frontend/InputMapper.h"
#include "frontend/Letterbox.h"
#include "frontend/MixerAudioBackend.h"
#include "frontend/Screenshot.h"

namespace frontend {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kMillisecondsPerSecond = 1000;
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

engine::Vector2 WindowSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

GameWindow::GameWindow(engine::EventSystem& pointer, std::function<void()> stepGame, Options options)
    : options_(std::move(options)), stepGame_(std::move(stepGame)), ads_(options_.drivesAds) {
    // SDL would turn any SIGINT/SIGTERM reaching the process group (a child
    // such as the browser launcher ending) into a quit; Ctrl-C still ends the run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    canvasSize_ = FrameRenderer::CanvasSize();
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(canvasSize_.x), static_cast<int>(canvasSize_.y),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    input_ = std::make_unique<InputMapper>(pointer, ads_);
    auto audio = std::make_unique<MixerAudioBackend>();
    audio_ = audio.get();
    engine::AudioListener::Get().SetBackend(std::move(audio));
    engine::FrameLoop::Get().AddSystem(*audio_);
    engine::FrameLoop::Get().AddSystem(*this);
    frameStart_ = SDL_GetPerformanceCounter();
}

GameWindow::~GameWindow() {
    engine::FrameLoop::Get().RemoveSystem(*this);
    engine::FrameLoop::Get().RemoveSystem(*audio_);
    // The mixer closes with the window, before SDL itself.
    engine::AudioListener::Get().SetBackend(std::make_unique<engine::RecordingAudioBackend>());
    input_.reset();
    frame_.reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

void GameWindow::EnsureCanvas() {
    const engine::Vector2 wanted = FrameRenderer::CanvasSize();
    if (canvas_ && wanted == canvasSize_) return;
    if (canvas_) SDL_DestroyTexture(canvas_);
    frame_.reset();
    canvasSize_ = wanted;
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(canvasSize_.x), static_cast<int>(canvasSize_.y));
    SDL_SetRenderTarget(renderer_, canvas_);
    frame_ = std::make_unique<FrameRenderer>(renderer_, canvasSize_);
    SDL_SetRenderTarget(renderer_, nullptr);
}

void GameWindow::PumpEvents() {
    const Letterbox box(canvasSize_, WindowSize(renderer_));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine::Application::Get().Quit();
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11) {
            const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F12) SaveScreenshot();
        input_->Handle(event, box, WindowSize(renderer_));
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
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * kMillisecondsPerSecond));
    frameStart_ = SDL_GetPerformanceCounter();
}

void GameWindow::RealtimeStep(double realDelta) { ads_.Step(realDelta); }

void GameWindow::Render() {
    EnsureCanvas();
    SDL_SetRenderTarget(renderer_, canvas_);
    frame_->Draw(ads_);
    SDL_SetRenderTarget(renderer_, nullptr);
    drawn_ = true;
}

void GameWindow::Present() {
    const Letterbox box(canvasSize_, WindowSize(renderer_));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    const auto d = box.destination();
    const SDL_FRect dst{d.x, d.y, d.width, d.height};
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void GameWindow::SaveScreenshot() {
    // The next free number, so earlier sessions' shots are kept.
    std::filesystem::path file;
    do file = options_.screenshotFolder / fmt::format("busline-{:04}.png", ++shots_);
    while (std::filesystem::exists(file));
    std::string error;
    if (Screenshot::Save(file, ads_, error))
        engine::Log::Get().Write("[Screenshot] saved " + file.string());
    else
        engine::Log::Get().Write("[Screenshot] " + file.string() + ": " + error);
}

}  // namespace frontend
