#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace menu {

// Draws on a bus body's texture in metres of the bus's side: z along the bus
// from its rear end, y up from the ground, the same on both sides (so a tail
// fin sits at the rear of both). Shapes are blended with their colour's
// alpha. Figures that must read left to right (numbers) are mirrored on the
// left side, which is seen from the other way.
class LiveryCanvas {
public:
    // The body's box: its length, and the heights of its bottom and top.
    LiveryCanvas(engine::Texture& texture, float length, float bottom, float top);

    float length() const { return length_; }
    float bottom() const { return bottom_; }
    float top() const { return top_; }

    void Rect(float z0, float y0, float z1, float y1, engine::Color color);
    // An ellipse of the given half-axes, turned by `degrees` counter-clockwise.
    void Ellipse(engine::Vector2 centre, float rz, float ry, engine::Color color, float degrees = 0);
    void Ring(engine::Vector2 centre, float outer, float inner, engine::Color color);
    // A simple polygon of (z, y) points, either winding.
    void Polygon(const std::vector<engine::Vector2>& points, engine::Color color);
    // Digits as bold seven-segment figures, centred on `centreZ`.
    void Number(const std::string& digits, float centreZ, float y, float height, engine::Color color);
    // Every pixel of every band, sides and ends alike, from an opaque colour at
    // (z, y); on the ends-and-roof band z runs across the band and y up it.
    void Pattern(const std::function<engine::Color(float z, float y)>& colour);

private:
    // Blends `color` over the pixels of one side band whose centre is inside.
    template <class Inside>
    void FillSide(int band, float z0, float y0, float z1, float y1, const Inside& inside, engine::Color color);
    template <class Inside>
    void Fill(float z0, float y0, float z1, float y1, const Inside& inside, engine::Color color);

    engine::Texture& texture_;
    float length_;
    float bottom_;
    float top_;
};

}  // namespace menu
