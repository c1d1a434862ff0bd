#pragma once

#include <vector>

#include "engine/ui/UiDrawOrder.h"
#include "frontend/RenderTargets.h"

namespace engine {
class GameObject;
class Scene;
class RectTransform;
}  // namespace engine

namespace frontend {

class Painter;
class SpritePainter;
class TextPainter;

// Draws the screen-space UI of the loaded scenes in UiDrawOrder::Collect
// order (back to front): images by sprite and fill, raw images with the
// render targets they show (drawn first if asked), texts, buttons with their
// pressed and disabled looks, sliders, scroll bars and the vehicle's touch
// controls, each faded by its CanvasGroups.
class UiRenderer {
public:
    UiRenderer(Painter& painter, SpritePainter& sprites, TextPainter& text)
        : painter_(painter), sprites_(sprites), text_(text) {}

    // Over a drawn world, full-canvas panels the pointer passes through are
    // HUD frames: they are not filled, so the world shows through.
    void Draw(const std::vector<engine::Scene*>& scenes, bool overWorld);

private:
    void DrawObject(const engine::GameObject& object, const engine::RectTransform& rect);
    bool DrawTouchControl(const engine::GameObject& object, const engine::RectTransform& rect);
    void DrawImage(const engine::GameObject& object, const engine::RectTransform& rect);
    void DrawRawImage(const engine::GameObject& object, const engine::RectTransform& rect);
    void DrawValueControl(const engine::GameObject& object, const engine::RectTransform& rect);
    void DrawText(const engine::GameObject& object, const engine::RectTransform& rect);
    bool HudFrame(const engine::GameObject& object, const engine::RectTransform& rect) const;

    Painter& painter_;
    SpritePainter& sprites_;
    TextPainter& text_;
    RenderTargets targets_;
    engine::UiDrawOrder order_;
    bool overWorld_ = false;
};

}  // namespace frontend
