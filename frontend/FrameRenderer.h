#pragma once

#include "engine/core/Vector2.h"
#include "frontend/GlyphCache.h"
#include "frontend/Painter.h"
#include "frontend/SpritePainter.h"
#include "frontend/TextPainter.h"
#include "frontend/UiRenderer.h"
#include "frontend/WorldRenderer.h"

namespace frontend {

class AdOverlay;

// One frame as the player sees it, into the bound GL canvas: the world
// through the main camera, the rear-view mirror (a mirrored view through the
// camera tagged "reverse" while it is on, inside its frame), the UI, then
// the ad cards. Needs a current GL context for its whole life.
class FrameRenderer {
public:
    explicit FrameRenderer(engine::Vector2 canvasSize);

    // Onto a target of `pixels`, the canvas's shape at any resolution.
    void Draw(const AdOverlay& ads, engine::Vector2 pixels);
    // The frame in two parts, each onto its own target: the world (or the
    // backdrop where there is none), true when there was a world; then over
    // it, on the same or another target, the UI and the ad cards.
    bool DrawWorld(engine::Vector2 pixels);
    void DrawOverlay(const AdOverlay& ads, engine::Vector2 pixels, bool overWorld);
    // The canvas of the scene's orientation: 1280×720, or 720×1280 in portrait.
    static engine::Vector2 CanvasSize();
    GlyphCache& glyphs() { return glyphs_; }
    const WorldStats& worldStats() const { return world_.stats(); }

private:
    void DrawRearView(const std::vector<engine::Scene*>& scenes, engine::Vector2 pixels);

    engine::Vector2 canvasSize_;
    Painter painter_;
    GlyphCache glyphs_;
    SpritePainter sprites_;
    TextPainter text_;
    UiRenderer ui_;
    WorldRenderer world_;
};

}  // namespace frontend
