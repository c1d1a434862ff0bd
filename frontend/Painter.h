#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"
#include "frontend/TextureHandle.h"

namespace frontend {

class ShaderProgram;

// Draws shapes in canvas units (origin bottom-left, y up) through one GL
// batch of textured, coloured triangles: shapes pile up and go to the GPU in
// one draw per texture or clip change, or at Flush. The target may have
// fewer pixels than the canvas has units (a frame drawn at a lower
// resolution). Every colour is multiplied by the current alpha (a
// CanvasGroup's fade). Polygons must be convex. Needs a current GL context
// for its whole life.
class Painter {
public:
    explicit Painter(engine::Vector2 canvasSize);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    engine::Vector2 canvasSize() const { return canvasSize_; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // Starts a frame on a target of `pixels`, filled with `backdrop` if given.
    void Begin(engine::Vector2 pixels, std::optional<engine::Color> backdrop);
    // Goes on with the frame on another target of `pixels`, bound by the
    // caller once what was batched for the last one has been flushed.
    void Retarget(engine::Vector2 pixels) { pixels_ = pixels; }
    void FillRect(const engine::Rect& rect, engine::Color color);
    void OutlineRect(const engine::Rect& rect, engine::Color color, float thickness);
    void FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color);
    void FillPolygon(std::span<const engine::Vector2> points, engine::Color color);
    void FillCircle(engine::Vector2 centre, float radius, engine::Color color);
    void Ring(engine::Vector2 centre, float radius, float thickness, engine::Color color);
    void Line(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color color);
    // A closed outline drawn as dashes of `dash` pixels with equal gaps.
    void DashedLoop(std::span<const engine::Vector2> points, float thickness, float dash, engine::Color color);
    // The texture region over `rect`, tinted.
    void Texture(const TextureHandle& texture, const engine::Rect& rect, engine::Color tint);
    // Limits drawing to the rectangle; an empty one removes the limit.
    void Clip(const engine::Rect& rect);
    // Sends what is batched; before other GL drawing and at the frame's end.
    void Flush();

private:
    struct Vertex {
        float x, y, u, v;
        unsigned char r, g, b, a;
    };

    void UseTexture(unsigned texture);
    unsigned NextBuffer();
    void Push(engine::Vector2 p, float u, float v, engine::Color color);
    void FillQuarters(engine::Vector2 centre, float radius, int first, int count, int segments, engine::Color color);

    engine::Vector2 canvasSize_;
    engine::Vector2 pixels_;
    float alpha_ = 1;
    std::unique_ptr<ShaderProgram> textured_;
    std::unique_ptr<ShaderProgram> plain_;
    unsigned vao_ = 0;
    // A fresh buffer for every batch of a frame: refilling one the GPU still
    // reads would make a software driver finish all queued drawing first.
    std::vector<unsigned> buffers_;
    std::size_t nextBuffer_ = 0;
    unsigned white_ = 0;
    unsigned texture_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace frontend
