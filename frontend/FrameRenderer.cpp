#include "frontend/FrameRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frontend/AdOverlay.h"

namespace frontend {
namespace {

constexpr engine::Color kBackdrop{0.08f, 0.1f, 0.16f, 1};
constexpr engine::Color kMirrorFrame{0.05f, 0.05f, 0.05f, 1};
constexpr float kMirrorFrameWidth = 4;

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, engine::Vector2 canvasSize)
    : painter_(renderer, canvasSize), glyphs_(renderer), sprites_(painter_), text_(painter_, glyphs_),
      ui_(painter_, sprites_, text_), world_(painter_) {}

engine::Vector2 FrameRenderer::CanvasSize() {
    return engine::Application::Get().orientation == engine::ScreenOrientation::Portrait ? engine::Canvas::kPortraitSize
                                                                                          : engine::Canvas::kLandscapeSize;
}

void FrameRenderer::Draw(const AdOverlay& ads) {
    painter_.Clear(kBackdrop);
    auto scenes = engine::SceneManager::Get().loadedScenes();
    const auto* camera = engine::Camera::main();
    const bool world = camera && camera->gameObject().tag != engine::Camera::kRearViewTag;
    if (world) world_.Draw(scenes, WorldView::ForCamera(*camera, painter_.canvasSize()));
    DrawRearView();
    ui_.Draw(scenes, world);
    ads.Draw(painter_, text_);
}

void FrameRenderer::DrawRearView() {
    auto* object = engine::SceneManager::Get().FindWithTag(engine::Camera::kRearViewTag);
    const auto* camera = object ? object->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !camera->enabled()) return;
    const WorldView view = WorldView::ForCamera(*camera, painter_.canvasSize());
    const auto& r = view.viewport;
    painter_.FillRect({r.x - kMirrorFrameWidth, r.y - kMirrorFrameWidth, r.width + 2 * kMirrorFrameWidth,
                       r.height + 2 * kMirrorFrameWidth}, kMirrorFrame);
    world_.Draw(engine::SceneManager::Get().loadedScenes(), view);
}

}  // namespace frontend
