/*
 * Turns shapes given in metres into texture pixels. The texture is a stack of bands of equal
 * height, and pixel row `band * rows + row` is row `row` of a band, counted up from the body's
 * bottom. Each shape passes a bounding box and an inside test down to FillSide, which walks the
 * box's pixels and colours those whose centre passes. Fill does this for both sides alike, Number
 * calls FillSide itself to mirror the left one, and Pattern skips the shapes and writes every
 * band.
 */
#include "menu/LiveryCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/SevenSegment.h"

namespace menu {
namespace {

// A pixel belongs to a rectangle when its centre does.
struct Within {
    // Edges count as inside. Corners given in the wrong order match no pixel, so z0 <= z1 and y0
    // <= y1 must hold.
    float z0, y0, z1, y1;
    bool operator()(float z, float y) const { return z >= z0 && z <= z1 && y >= y0 && y <= y1; }
};

}  // namespace

// The texture is held by reference and must outlive the canvas. The length and the height between
// bottom and top are divided by, so neither may be zero.
LiveryCanvas::LiveryCanvas(engine::Texture& texture, float length, float bottom, float top)
    : texture_(texture), length_(length), bottom_(bottom), top_(top) {}

// The box has to enclose the shape, since `inside` can only narrow it.
template <class Inside>
void LiveryCanvas::FillSide(int band, float z0, float y0, float z1, float y1, const Inside& inside,
                            engine::Color color) {
    const int rows = texture_.bandHeight();
    // An opaque colour is encoded once and overwrites; a translucent one has to be blended with
    // each pixel already there.
    const bool opaque = color.a >= 1;
    const engine::Texture::Rgba rgba = engine::Texture::Encode(color);
    const float perZ = static_cast<float>(texture_.width) / length_;
    const float perY = static_cast<float>(rows) / (top_ - bottom_);
    // Rounded outward, leaving the exact edge to `inside`. At 800 pixels for 8 metres, z from 1 to
    // 1.25 gives columns 100 to 125; the centre of column 125 is at 1.255 and fails, so 25 columns
    // are filled.
    const int x0 = std::max(0, static_cast<int>(std::floor(z0 * perZ)));
    const int x1 = std::min(texture_.width - 1, static_cast<int>(std::ceil(z1 * perZ)));
    // Clamping to the band's own rows keeps a shape that is too tall from spilling into the
    // neighbouring band. A box wholly outside leaves an empty range.
    const int r0 = std::max(0, static_cast<int>(std::floor((y0 - bottom_) * perY)));
    const int r1 = std::min(rows - 1, static_cast<int>(std::ceil((y1 - bottom_) * perY)));
    for (int row = r0; row <= r1; ++row)
        for (int x = x0; x <= x1; ++x) {
            const float z = (static_cast<float>(x) + 0.5f) / perZ;
            const float y = bottom_ + (static_cast<float>(row) + 0.5f) / perY;
            if (!inside(z, y)) continue;
            if (opaque)
                texture_.Put(x, band * rows + row, rgba);
            else
                texture_.Blend(x, band * rows + row, color);
        }
}

template <class Inside>
void LiveryCanvas::Fill(float z0, float y0, float z1, float y1, const Inside& inside, engine::Color color) {
    for (const int band : {engine::Texture::RightSide, engine::Texture::LeftSide})
        FillSide(band, z0, y0, z1, y1, inside, color);
}

void LiveryCanvas::Rect(float z0, float y0, float z1, float y1, engine::Color color) {
    Fill(z0, y0, z1, y1, Within{z0, y0, z1, y1}, color);
}

void LiveryCanvas::Ellipse(engine::Vector2 centre, float rz, float ry, engine::Color color, float degrees) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn), s = std::sin(turn);
    // The longer half-axis reaches the rim at any angle, so this square holds the ellipse however
    // it is turned.
    const float reach = std::max(rz, ry);
    Fill(
        centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach,
        [=](float z, float y) {
            const float dz = z - centre.x, dy = y - centre.y;
            // Turns the offset back into the ellipse's own axes. With rz 2, ry 1 and 90 degrees,
            // the point 2 metres above the centre gives u = 1 and v = 0, right on the rim. Neither
            // half-axis may be zero.
            const float u = (dz * c + dy * s) / rz, v = (-dz * s + dy * c) / ry;
            return u * u + v * v <= 1;
        },
        color);
}

void LiveryCanvas::Ring(engine::Vector2 centre, float outer, float inner, engine::Color color) {
    Fill(
        centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer,
        [=](float z, float y) {
            const float d = engine::Vector2{z - centre.x, y - centre.y}.Length();
            // Both rims are included; an inner radius of 0 gives a full disc.
            return d <= outer && d >= inner;
        },
        color);
}

void LiveryCanvas::Polygon(const std::vector<engine::Vector2>& points, engine::Color color) {
    if (points.size() < 3) return;
    float z0 = points[0].x, z1 = z0, y0 = points[0].y, y1 = y0;
    for (const auto& p : points) {
        z0 = std::min(z0, p.x);
        z1 = std::max(z1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Even-odd crossings of a ray toward +z.
    Fill(
        z0, y0, z1, y1,
        [&points](float z, float y) {
            bool inside = false;
            // `j` trails `i` and starts at the last point, so the closing edge is tested too and
            // the first point need not be repeated.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const auto& a = points[i];
                const auto& b = points[j];
                // An edge counts only if its ends fall on different sides of y, which skips level
                // edges and so avoids dividing by zero. In a square from 0 to 2, the point (1, 1)
                // crosses the edge at z = 2 but not the one at z = 0: one crossing, inside.
                if ((a.y > y) != (b.y > y) && z < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside;
        },
        color);
}

void LiveryCanvas::Number(const std::string& digits, float centreZ, float y, float height, engine::Color color) {
    using engine::SevenSegment;
    const float width = height * SevenSegment::kWidthShare;
    const float advance = height * SevenSegment::kAdvanceShare;
    // The start offset and the advance are shares of the digit height, so the whole number scales
    // with `height`.
    const float start = centreZ + SevenSegment::Start(digits) * height;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const float left = start + advance * static_cast<float>(i);
        for (const auto& s : SevenSegment::Lit(digits[i])) {
            const float z0 = left + s.x0 * width, z1 = left + s.x1 * width;
            const float y0 = y + s.y0 * height, y1 = y + s.y1 * height;
            FillSide(engine::Texture::RightSide, z0, y0, z1, y1, Within{z0, y0, z1, y1}, color);
            // Seen from the left the side runs front to rear: mirror about the centre.
            const float m0 = 2 * centreZ - z1, m1 = 2 * centreZ - z0;
            // Mirroring swaps the ends, so m0 comes from z1 to keep m0 <= m1: about centre 5, a
            // segment from 5.5 to 6 lands on 4 to 4.5.
            FillSide(engine::Texture::LeftSide, m0, y0, m1, y1, Within{m0, y0, m1, y1}, color);
        }
    }
}

// Overwrites whatever is there, so a pattern has to be laid before the shapes that go on top of
// it.
void LiveryCanvas::Pattern(const std::function<engine::Color(float z, float y)>& colour) {
    const int rows = texture_.bandHeight();
    // Patterns repeat a few colours: encode each run once.
    engine::Color last = engine::Color::clear();
    // `rgba` has to match `last` from the start, or a first pixel equal to `last` would be written
    // with the wrong value.
    engine::Texture::Rgba rgba = engine::Texture::Encode(last);
    for (int band = 0; band < engine::Texture::kBands; ++band)
        for (int row = 0; row < rows; ++row)
            for (int x = 0; x < texture_.width; ++x) {
                const float z = (static_cast<float>(x) + 0.5f) * length_ / static_cast<float>(texture_.width);
                const float y = bottom_ +
                                (static_cast<float>(row) + 0.5f) * (top_ - bottom_) / static_cast<float>(rows);
                const engine::Color c = colour(z, y);
                if (!(c == last)) rgba = engine::Texture::Encode(last = c);
                texture_.Put(x, band * rows + row, rgba);
            }
}

}  // namespace menu
