#include "frontend/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace frontend {
namespace {

constexpr float kChannelMax = 255;
constexpr int kCircleSegments = 40;
constexpr int kCornerSegments = 6;

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax)); }

SDL_Color ToSdl(engine::Color color, float alpha) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * alpha)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, engine::Vector2 canvasSize) : renderer_(renderer), canvasSize_(canvasSize) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::Clear(engine::Color color) {
    const SDL_Color c = ToSdl(color, 1);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Painter::FillRect(const engine::Rect& rect, engine::Color color) {
    const SDL_Color c = ToSdl(color, alpha_);
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, FlipY(rect.yMax()), rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void Painter::OutlineRect(const engine::Rect& rect, engine::Color color, float thickness) {
    FillRect({rect.x, rect.y, rect.width, thickness}, color);
    FillRect({rect.x, rect.yMax() - thickness, rect.width, thickness}, color);
    FillRect({rect.x, rect.y + thickness, thickness, rect.height - 2 * thickness}, color);
    FillRect({rect.xMax() - thickness, rect.y + thickness, thickness, rect.height - 2 * thickness}, color);
}

void Painter::FillRoundedRect(const engine::Rect& unsnapped, float radius, engine::Color color) {
    // Whole pixels, so the pieces below meet without seams or overlaps.
    const engine::Rect rect{std::round(unsnapped.x), std::round(unsnapped.y), std::round(unsnapped.width),
                            std::round(unsnapped.height)};
    const float r = std::round(std::min({radius, rect.width / 2, rect.height / 2}));
    if (r <= 0) {
        FillRect(rect, color);
        return;
    }
    // Rectangles for the body and fans only for the corners: a software
    // renderer fills plain rectangles far faster than triangles.
    FillRect({rect.x + r, rect.y, rect.width - 2 * r, rect.height}, color);
    FillRect({rect.x, rect.y + r, r, rect.height - 2 * r}, color);
    FillRect({rect.xMax() - r, rect.y + r, r, rect.height - 2 * r}, color);
    const engine::Vector2 corners[] = {
        {rect.xMax() - r, rect.yMax() - r}, {rect.x + r, rect.yMax() - r}, {rect.x + r, rect.y + r}, {rect.xMax() - r, rect.y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        std::vector<engine::Vector2> fan{corners[corner]};
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(i) / kCornerSegments) *
                                std::numbers::pi_v<float> / 2;
            fan.push_back({corners[corner].x + r * std::cos(angle), corners[corner].y + r * std::sin(angle)});
        }
        FillPolygon(fan, color);
    }
}

void Painter::FillPolygon(std::span<const engine::Vector2> points, engine::Color color) {
    const SDL_Color c = ToSdl(color, alpha_);
    if (points.size() < 3 || c.a == 0) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const auto& p : points) vertices.push_back({{p.x, FlipY(p.y)}, c, {0, 0}});
    std::vector<int> indices;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::FillCircle(engine::Vector2 centre, float radius, engine::Color color) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kCircleSegments;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    FillPolygon(points, color);
}

void Painter::Ring(engine::Vector2 centre, float radius, float thickness, engine::Color color) {
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a0 = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kCircleSegments;
        const float a1 = static_cast<float>(i + 1) * 2 * std::numbers::pi_v<float> / kCircleSegments;
        const float inner = radius - thickness;
        const engine::Vector2 quad[] = {{centre.x + inner * std::cos(a0), centre.y + inner * std::sin(a0)},
                                        {centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)},
                                        {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)},
                                        {centre.x + inner * std::cos(a1), centre.y + inner * std::sin(a1)}};
        FillPolygon(quad, color);
    }
}

void Painter::Line(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color color) {
    const engine::Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0) return;
    const engine::Vector2 n{-d.y / length * thickness / 2, d.x / length * thickness / 2};
    const engine::Vector2 quad[] = {from + n, to + n, to - n, from - n};
    FillPolygon(quad, color);
}

void Painter::DashedLoop(std::span<const engine::Vector2> points, float thickness, float dash, engine::Color color) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vector2 a = points[i];
        const engine::Vector2 b = points[(i + 1) % points.size()];
        const engine::Vector2 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        for (float t = 0; t < length; t += 2 * dash)
            Line(a + d * (t / length), a + d * (std::min(t + dash, length) / length), thickness, color);
    }
}

void Painter::Texture(SDL_Texture* texture, const engine::Rect& rect, engine::Color tint) {
    const SDL_Color c = ToSdl(tint, alpha_);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect r{rect.x, FlipY(rect.yMax()), rect.width, rect.height};
    SDL_RenderCopyF(renderer_, texture, nullptr, &r);
}

void Painter::Clip(const engine::Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(rect.x), static_cast<int>(FlipY(rect.yMax())), static_cast<int>(rect.width),
                     static_cast<int>(rect.height)};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace frontend
