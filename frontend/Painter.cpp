/*
 * Reduces shapes to triangles: rectangles, lines and ring segments go through FillPolygon, circles
 * and rounded corners through FillQuarters, images through Texture, and all of them end in Push.
 * UseTexture runs before the pushes, since Flush draws everything waiting in vertices_ with the
 * one texture in texture_. Flush sets viewport, depth, culling and blending each time, so other
 * drawing may change them between batches. Begin opens each frame, because it rewinds the buffers
 * that NextBuffer hands out and lifts any clip left over.
 */
#include "frontend/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "frontend/GlApi.h"
#include "frontend/ShaderProgram.h"

namespace frontend {
namespace {

constexpr float kChannelMax = 255;
// FillCircle splits these evenly over four quarters, 10 each, so the number should stay a multiple
// of 4.
constexpr int kCircleSegments = 40;
constexpr int kCornerSegments = 6;
// Quarter turns anticlockwise from +x, in canvas units (y up).
enum Quarter { kUpperRight, kUpperLeft, kLowerLeft, kLowerRight, kQuarters };

// Maps canvas units to clip space: on an 800 by 600 canvas, (400, 150) becomes (0, -0.5). Both
// programs share it, so one vertex layout serves them.
constexpr const char* kVertexShader = R"(
uniform vec2 canvas;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = uv;
    vColour = colour;
    gl_Position = vec4(position / canvas * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kTexturedFragment = R"(
uniform sampler2D image;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = texture(image, vUv) * vColour; }
)";

// Plain shapes skip the texture fetch: on a software rasteriser it is most of a pixel's cost.
constexpr const char* kPlainFragment = R"(
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// Clamps before scaling, so a colour outside 0 to 1 saturates instead of wrapping round in the
// byte; 0.5 becomes 128.
unsigned char Channel(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

}  // namespace

Painter::Painter(engine::Vector2 canvasSize)
    : canvasSize_(canvasSize), pixels_(canvasSize),
      textured_(std::make_unique<ShaderProgram>(kVertexShader, kTexturedFragment)),
      plain_(std::make_unique<ShaderProgram>(kVertexShader, kPlainFragment)) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // The vertex array remembers that these are enabled; the pointers depend on the buffer and are
    // set in Flush.
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glBindVertexArray(0);
    const unsigned char white[] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    // One white pixel whose id marks plain shapes: Flush picks the shader without a texture fetch
    // when texture_ equals it.
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them this texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    texture_ = white_;
}

Painter::~Painter() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    glDeleteVertexArrays(1, &vao_);
}

void Painter::Flush() {
    // Makes a needless flush free: no draw is issued and no buffer is used up.
    if (vertices_.empty()) return;
    glViewport(0, 0, static_cast<GLsizei>(pixels_.x), static_cast<GLsizei>(pixels_.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The canvas keeps an opaque alpha, so saved frames are opaque too.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    ShaderProgram& shader = texture_ == white_ ? *plain_ : *textured_;
    shader.Use();
    glUniform2f(shader.Uniform("canvas"), canvasSize_.x, canvasSize_.y);
    if (&shader == textured_.get()) {
        glUniform1i(shader.Uniform("image"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
    }
    glBindVertexArray(vao_);
    // Bound before the attribute pointers below, which take hold of whichever buffer is bound when
    // they are set.
    glBindBuffer(GL_ARRAY_BUFFER, NextBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

// Grows the list only when a frame has more batches than any before it; otherwise it hands out the
// buffers of earlier frames in order.
unsigned Painter::NextBuffer() {
    if (nextBuffer_ == buffers_.size()) {
        unsigned buffer = 0;
        glGenBuffers(1, &buffer);
        buffers_.push_back(buffer);
    }
    return buffers_[nextBuffer_++];
}

void Painter::UseTexture(unsigned texture) {
    if (texture == texture_) return;
    // Flush draws with texture_, so the waiting triangles must go out before it changes.
    Flush();
    texture_ = texture;
}

// The current alpha is baked into the vertex here, so SetAlpha affects later shapes only and needs
// no flush: 0.5 under an alpha of 0.5 is stored as 64.
void Painter::Push(engine::Vector2 p, float u, float v, engine::Color color) {
    vertices_.push_back(
        {p.x, p.y, u, v, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * alpha_)});
}

void Painter::Begin(engine::Vector2 pixels, std::optional<engine::Color> backdrop) {
    pixels_ = pixels;
    vertices_.clear();
    // A new frame: the last frame's batches have been drawn from their buffers.
    nextBuffer_ = 0;
    // Comes before the clear, since glClear is limited by the scissor rectangle too.
    glDisable(GL_SCISSOR_TEST);
    if (!backdrop) return;
    glClearColor(backdrop->r, backdrop->g, backdrop->b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::FillRect(const engine::Rect& rect, engine::Color color) {
    // OutlineRect and FillRoundedRect rely on this to drop strips that shrink to nothing.
    if (rect.width <= 0 || rect.height <= 0) return;
    const engine::Vector2 quad[] = {
        {rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
    FillPolygon(quad, color);
}

void Painter::OutlineRect(const engine::Rect& rect, engine::Color color, float thickness) {
    FillRect({rect.x, rect.y, rect.width, thickness}, color);
    FillRect({rect.x, rect.yMax() - thickness, rect.width, thickness}, color);
    // The side strips stop short of the top and bottom ones, so a translucent outline is not
    // blended twice at its corners: a height of 50 with thickness 2 leaves sides of 46.
    FillRect({rect.x, rect.y + thickness, thickness, rect.height - 2 * thickness}, color);
    FillRect({rect.xMax() - thickness, rect.y + thickness, thickness, rect.height - 2 * thickness}, color);
}

// A software rasteriser pays for every partly covered tile of every triangle,
// so a rounded rect is three rectangles and four small corner fans rather
// than one fan of slivers reaching across the whole shape.
void Painter::FillRoundedRect(const engine::Rect& rect, float radius, engine::Color color) {
    // Limited to half the shorter side so that corners cannot overlap: 100 by 20 with radius 50
    // gets 10, a pill whose side strips have no height and are skipped.
    const float r = std::min({radius, rect.width / 2, rect.height / 2});
    if (r <= 0) return FillRect(rect, color);
    FillRect({rect.x + r, rect.y, rect.width - 2 * r, rect.height}, color);
    FillRect({rect.x, rect.y + r, r, rect.height - 2 * r}, color);
    FillRect({rect.xMax() - r, rect.y + r, r, rect.height - 2 * r}, color);
    FillQuarters({rect.xMax() - r, rect.yMax() - r}, r, kUpperRight, 1, kCornerSegments, color);
    FillQuarters({rect.x + r, rect.yMax() - r}, r, kUpperLeft, 1, kCornerSegments, color);
    FillQuarters({rect.x + r, rect.y + r}, r, kLowerLeft, 1, kCornerSegments, color);
    FillQuarters({rect.xMax() - r, rect.y + r}, r, kLowerRight, 1, kCornerSegments, color);
}

void Painter::FillPolygon(std::span<const engine::Vector2> points, engine::Color color) {
    // Tested before UseTexture, so an invisible shape does not break up the current batch.
    if (points.size() < 3 || color.a * alpha_ <= 0) return;
    UseTexture(white_);
    // A fan from the first point: n points give n - 2 triangles, which cover the shape only if it
    // is convex.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Push(points[0], 0, 0, color);
        Push(points[i], 0, 0, color);
        Push(points[i + 1], 0, 0, color);
    }
}

void Painter::FillCircle(engine::Vector2 centre, float radius, engine::Color color) {
    FillQuarters(centre, radius, kUpperRight, kQuarters, kCircleSegments / kQuarters, color);
}

// A fan around its centre over `count` quarter turns from `first`; each
// quarter's ends lie exactly on the axes, so the fans meet the rectangles
// beside them without a seam.
void Painter::FillQuarters(engine::Vector2 centre, float radius, int first, int count, int segments,
                           engine::Color color) {
    if (radius <= 0 || color.a * alpha_ <= 0) return;
    UseTexture(white_);
    const auto axis = [&](int quarter) {
        const engine::Vector2 directions[] = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
        // The wrap lets the lower right quarter, whose end is axis 4, finish on +x again.
        return directions[quarter % kQuarters];
    };
    for (int quarter = first; quarter < first + count; ++quarter) {
        const engine::Vector2 from = axis(quarter);
        const engine::Vector2 to = axis(quarter + 1);
        engine::Vector2 previous = centre + from;
        for (int i = 1; i <= segments; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(segments) * std::numbers::pi_v<float> / 2;
            // The last point takes the axis itself, as the cosine of a rounded quarter turn is not
            // exactly zero. Others blend the two axes: radius 10 at 45 degrees gives about (7.07,
            // 7.07) from the centre in the first quarter.
            const engine::Vector2 next = i == segments ? centre + to
                                                       : centre + from * std::cos(angle) + to * std::sin(angle);
            Push(centre, 0, 0, color);
            Push(previous, 0, 0, color);
            Push(next, 0, 0, color);
            previous = next;
        }
    }
}

void Painter::Ring(engine::Vector2 centre, float radius, float thickness, engine::Color color) {
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a0 = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kCircleSegments;
        const float a1 = static_cast<float>(i + 1) * 2 * std::numbers::pi_v<float> / kCircleSegments;
        // Thickness grows inwards, so radius is the outer edge: 20 with thickness 3 covers 17 to
        // 20.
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
    // A line without length has no direction, and the division below would fail.
    if (length <= 0) return;
    // Perpendicular to the line and half the thickness long: from (0, 0) to (10, 0) at thickness 4
    // it is (0, 2), and the quad spans y from -2 to 2. The ends are cut square at the two points.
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
        // The pattern restarts at each corner and the last dash is cut at the edge's end: length
        // 25 with dash 10 draws 0 to 10 and 20 to 25. The dash must be above zero, since it is
        // what moves t forward.
        for (float t = 0; t < length; t += 2 * dash)
            Line(a + d * (t / length), a + d * (std::min(t + dash, length) / length), thickness, color);
    }
}

void Painter::Texture(const TextureHandle& texture, const engine::Rect& rect, engine::Color tint) {
    if (!texture || tint.a * alpha_ <= 0) return;
    // Regions of one texture share its id, so drawing several in a row stays in one batch.
    UseTexture(texture.texture);
    // Texture rows run top down, canvas rows bottom up.
    Push({rect.x, rect.y}, texture.u0, texture.v1, tint);
    Push({rect.xMax(), rect.y}, texture.u1, texture.v1, tint);
    Push({rect.xMax(), rect.yMax()}, texture.u1, texture.v0, tint);
    Push({rect.x, rect.y}, texture.u0, texture.v1, tint);
    Push({rect.xMax(), rect.yMax()}, texture.u1, texture.v0, tint);
    Push({rect.x, rect.yMax()}, texture.u0, texture.v0, tint);
}

void Painter::Clip(const engine::Rect& rect) {
    // The scissor applies when GL draws, so shapes batched under the old clip must go out first.
    Flush();
    if (rect.width <= 0 || rect.height <= 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Every pixel the rectangle touches, on a target of any resolution.
    const float sx = pixels_.x / canvasSize_.x;
    const float sy = pixels_.y / canvasSize_.y;
    // Rounds outwards: at half resolution, x from 15 to 36 becomes 7.5 to 18 and covers pixels 7
    // up to 18, a width of 11. Canvas and scissor both count from the bottom left, so y needs no
    // flip. The result is in the current target's pixels, so after Retarget to another size a clip
    // has to be set again.
    const auto x0 = static_cast<GLint>(std::floor(rect.x * sx));
    const auto y0 = static_cast<GLint>(std::floor(rect.y * sy));
    const auto x1 = static_cast<GLint>(std::ceil(rect.xMax() * sx));
    const auto y1 = static_cast<GLint>(std::ceil(rect.yMax() * sy));
    glScissor(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace frontend
