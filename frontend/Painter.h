#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

// Draws shapes on an SDL renderer in canvas pixels (origin bottom-left, y up),
// flipping to SDL's top-left origin. Every colour is multiplied by the
// current alpha (a CanvasGroup's fade). Polygons must be convex.
class Painter {
public:
    Painter(SDL_Renderer* renderer, engine::Vector2 canvasSize);

    SDL_Renderer* renderer() const { return renderer_; }
    engine::Vector2 canvasSize() const { return canvasSize_; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    void Clear(engine::Color color);
    void FillRect(const engine::Rect& rect, engine::Color color);
    void OutlineRect(const engine::Rect& rect, engine::Color color, float thickness);
    void FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color);
    void FillPolygon(std::span<const engine::Vector2> points, engine::Color color);
    void FillCircle(engine::Vector2 centre, float radius, engine::Color color);
    void Ring(engine::Vector2 centre, float radius, float thickness, engine::Color color);
    void Line(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color color);
    // A closed outline drawn as dashes of `dash` pixels with equal gaps.
    void DashedLoop(std::span<const engine::Vector2> points, float thickness, float dash, engine::Color color);
    // The whole texture over `rect`, tinted.
    void Texture(SDL_Texture* texture, const engine::Rect& rect, engine::Color tint);
    // Limits drawing to the rectangle; an empty one removes the limit.
    void Clip(const engine::Rect& rect);

private:
    float FlipY(float y) const { return canvasSize_.y - y; }

    SDL_Renderer* renderer_;
    engine::Vector2 canvasSize_;
    float alpha_ = 1;
};

}  // namespace frontend
