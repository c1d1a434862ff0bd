#pragma once

#include "engine/core/Vector2.h"
#include "frontend/GlyphCache.h"
#include "frontend/Painter.h"
#include "frontend/SpritePainter.h"
#include "frontend/TextPainter.h"
#include "frontend/UiRenderer.h"
#include "frontend/WorldRenderer.h"

struct SDL_Renderer;

namespace frontend {

class AdOverlay;

// One frame as the player sees it, on any SDL renderer whose output is the
// logical canvas: the world through the main camera, the rear-view inset
// when a camera tagged "reverse" is on, the UI, then the ad cards.
class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, engine::Vector2 canvasSize);

    void Draw(const AdOverlay& ads);
    // The canvas of the scene's orientation: 1280×720, or 720×1280 in portrait.
    static engine::Vector2 CanvasSize();
    GlyphCache& glyphs() { return glyphs_; }

private:
    void DrawRearView();

    Painter painter_;
    GlyphCache glyphs_;
    SpritePainter sprites_;
    TextPainter text_;
    UiRenderer ui_;
    WorldRenderer world_;
};

}  // namespace frontend
