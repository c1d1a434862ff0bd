/*
 * Draws a frame in two stages that may go to different targets. DrawWorld sets up the painter with
 * Begin, prepares and draws the scenes, then adds the mirror; DrawOverlay retargets the same
 * painter and lays the UI and ads on top. DrawWorld's result tells the UI whether a world lies
 * beneath it. DrawOverlay ends the frame with world_.Finish, so it comes last.
 */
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

bool Covers(const engine::Rect& viewport, engine::Vector2 pixels) {
    return viewport.x <= 0 && viewport.y <= 0 && viewport.xMax() >= pixels.x && viewport.yMax() >= pixels.y;
}

}  // namespace

// painter_ and glyphs_ are passed to later members, so they must stay declared before them in the
// class.
FrameRenderer::FrameRenderer(engine::Vector2 canvasSize)
    : canvasSize_(canvasSize), painter_(canvasSize), sprites_(painter_), text_(painter_, glyphs_),
      ui_(painter_, sprites_, text_) {}

engine::Vector2 FrameRenderer::CanvasSize() {
    return engine::Application::Get().orientation == engine::ScreenOrientation::Portrait
             ? engine::Canvas::kPortraitSize
             : engine::Canvas::kLandscapeSize;
}

void FrameRenderer::Draw(const AdOverlay& ads, engine::Vector2 pixels) { DrawOverlay(ads, pixels, DrawWorld(pixels)); }

bool FrameRenderer::DrawWorld(engine::Vector2 pixels) {
    const auto& scenes = engine::SceneManager::Get().loadedScenes();
    const auto* camera = engine::Camera::main();
    // A main camera that carries the rear-view tag does not count as a world; the frame then gets
    // the backdrop alone.
    const bool world = camera && camera->gameObject().tag != engine::Camera::kRearViewTag;
    if (!world) {
        painter_.Begin(pixels, kBackdrop);
        return false;
    }
    const CameraView view = CameraView::ForCamera(*camera, pixels, false);
    // The sky fills whatever the world leaves of its view, so a backdrop
    // under a view of the whole target would be one more unseen pass.
    painter_.Begin(pixels, Covers(view.viewport, pixels) ? std::nullopt : std::optional(kBackdrop));
    // The last argument is the target's scale: 960 pixels across for a canvas of 1280 gives 0.75.
    world_.Prepare(scenes, view, pixels.x / canvasSize_.x);
    world_.Draw(scenes, view);
    DrawRearView(scenes, pixels);
    return true;
}

void FrameRenderer::DrawOverlay(const AdOverlay& ads, engine::Vector2 pixels, bool overWorld) {
    painter_.Retarget(pixels);
    ui_.Draw(engine::SceneManager::Get().loadedScenes(), overWorld);
    ads.Draw(painter_, text_);
    painter_.Flush();
    // Also reached when there was no world, and so no Prepare this frame.
    world_.Finish();
}

void FrameRenderer::DrawRearView(const std::vector<engine::Scene*>& scenes, engine::Vector2 pixels) {
    auto* object = engine::SceneManager::Get().FindWithTag(engine::Camera::kRearViewTag);
    const auto* camera = object ? object->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !camera->isActiveAndEnabled()) return;
    // The frame is laid out in canvas units but the view below in target pixels, hence two
    // ForCamera calls. A mirror 300 wide at x 490 gets a frame 308 wide at x 486.
    const engine::Rect r = CameraView::ForCamera(*camera, canvasSize_, true).viewport;
    painter_.OutlineRect({r.x - kMirrorFrameWidth, r.y - kMirrorFrameWidth, r.width + 2 * kMirrorFrameWidth,
                          r.height + 2 * kMirrorFrameWidth},
                         kMirrorFrame, kMirrorFrameWidth);
    painter_.Flush();
    world_.Draw(scenes, CameraView::ForCamera(*camera, pixels, true));
}

}  // namespace frontend
