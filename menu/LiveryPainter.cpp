/*
 * Draws the looks of a bus into a texture with rectangles, ellipses, polygons and per-point colour
 * functions. A Palette gathers the bus's colours and panel heights, and a canvas measured from the
 * body mesh draws into a texture that starts in the body colour. The paint adds a skirt, the decal
 * draws one design over that, and the wrap gives the canvas a function that picks the colour of a
 * point. Positions are in metres, z along the bus and y upwards. Designs keep no state and take
 * their scatter from a fixed hash, so the same Palette gives the same drawing again.
 */
#include "menu/LiveryPainter.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

#include "engine/vehicle/BusModel.h"
#include "menu/LiveryCanvas.h"

namespace menu {
namespace {

using engine::Color;
using engine::Vector2;
constexpr float kPi = std::numbers::pi_v<float>;

// Also handed over as the fallback for the stripe and the second paint, as kInk is for the third;
// see PaletteOf.
constexpr Color kSnow{0.97f, 0.98f, 1, 1};
constexpr Color kInk{0.07f, 0.07f, 0.09f, 1};
constexpr float kSkirtHeight = 0.12f;  // metres of darker paint along the bottom edge
// A factor on each colour channel: a body red of 0.5 becomes 0.39 in the skirt.
constexpr float kSkirtShade = 0.78f;

// The colours and side panels a design draws with.
struct Palette {
    // PaletteOf fills this struct by position, so a field moved here must move there too.
    Color body, accent, second, third;
    float lo, hi;  // the lower panel
    float roofLo, roofHi;
    float length;
    // A height on the body, while panel() is a distance: with lo at 0.4 and hi at 1.2 both give
    // 0.8, but only mid() may be used as a y by itself.
    float mid() const { return (lo + hi) / 2; }
    float panel() const { return hi - lo; }
};

// Leaves alpha alone and does not clamp, so a factor above 1 can push a channel past 1.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Mixes two cell numbers into scattered bits without any stored random state. The casts to
// unsigned make negative cells and overflowing products well defined, as they simply wrap.
// Changing a constant reshuffles every design that scatters its parts.
std::uint32_t Hash(int a, int b) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 13);
}

// Rounds down rather than towards zero, so cells keep their size below zero: with a size of 0.5,
// -0.1 falls in cell -1 and 0.1 in cell 0.
int Cell(float v, float size) { return static_cast<int>(std::floor(v / size)); }

// The blank texture starts in the body colour; the skirt darkens its foot.
void PaintBase(LiveryCanvas& c, const Palette& k) {
    c.Rect(0, k.lo, k.length, k.lo + kSkirtHeight, Shade(k.body, kSkirtShade));
}

// Walks ten corners in steps of 36 degrees, starting straight up, with the even ones on the outer
// radius and the odd ones on the inner. That gives five points, the first one upright.
std::vector<Vector2> Star(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

// Decals: a graphic on both sides over the paint. The numbers in the designs
// are the drawings themselves: shares of the panel's height and of the bus's
// length, or metres where a detail keeps its size on every bus.

void RouteNumbers(LiveryCanvas& c, const Palette& k) {
    c.Rect(0, k.lo, k.length * 0.5f, k.lo + k.panel() * 0.2f, k.accent);
    c.Number("12", k.length * 0.68f, k.lo + k.panel() * 0.06f, k.panel() * 0.88f, k.accent);
    c.Rect(0, k.roofLo, k.length, k.roofLo + (k.roofHi - k.roofLo) * 0.35f, k.accent);
}

void CityCrest(LiveryCanvas& c, const Palette& k) {
    const float z = k.length * 0.5f, w = k.panel() * 1.1f, top = k.hi - 0.02f;
    c.Rect(0, k.mid() - 0.06f, k.length, k.mid() + 0.06f, k.accent);
    // The shield has a flat top, straight sides down to the panel's middle and a point at the
    // foot. The star follows in the body colour, so it looks cut out of the shield and has to be
    // drawn after it.
    c.Polygon({{z - w / 2, top}, {z + w / 2, top}, {z + w / 2, k.mid()}, {z, k.lo + 0.01f}, {z - w / 2, k.mid()}},
              k.accent);
    c.Polygon(Star({z, k.mid() + 0.04f}, w * 0.3f, w * 0.13f), k.body);
}

void MascotPaw(LiveryCanvas& c, const Palette& k) {
    const float r = k.panel() * 0.46f;
    for (int i = 0; i < 6; ++i) {
        // Six prints from 12% to 87% of the length, the odd ones a tenth of the panel higher,
        // which makes them look like steps.
        const Vector2 pad{k.length * (0.12f + 0.15f * static_cast<float>(i)), k.lo + k.panel() * (i % 2 ? 0.4f : 0.3f)};
        c.Ellipse(pad, r * 0.5f, r * 0.4f, k.accent);
        for (int toe = 0; toe < 4; ++toe) {
            // The toes fan out at 36, 72, 108 and 144 degrees, evenly about the upright.
            const float a = kPi * (0.2f + 0.2f * static_cast<float>(toe));
            c.Ellipse({pad.x - r * 0.8f * std::cos(a), pad.y + r * 0.75f * std::sin(a)}, r * 0.18f, r * 0.24f,
                      k.accent);
        }
    }
}

void Anchor(LiveryCanvas& c, const Palette& k) {
    const float z = k.length * 0.4f, s = k.panel();
    c.Ring({z, k.lo + s * 0.5f}, s * 0.42f, s * 0.32f, k.accent);
    // Wipes the upper half of the ring with the body colour and leaves the curved arms. The shank,
    // stock and top ring reach into this area, so they must come later.
    c.Rect(z - s * 0.5f, k.lo + s * 0.5f, z + s * 0.5f, k.hi, k.body);
    c.Rect(z - s * 0.06f, k.lo + s * 0.1f, z + s * 0.06f, k.hi - s * 0.16f, k.accent);
    c.Rect(z - s * 0.28f, k.hi - s * 0.36f, z + s * 0.28f, k.hi - s * 0.26f, k.accent);
    c.Ring({z, k.hi - s * 0.1f}, s * 0.1f, s * 0.05f, k.accent);
    // side mirrors the same three corners to the left and right of the shank.
    for (const float side : {-1.0f, 1.0f})
        c.Polygon({{z + side * s * 0.3f, k.lo + s * 0.4f},
                   {z + side * s * 0.5f, k.lo + s * 0.5f},
                   {z + side * s * 0.44f, k.lo + s * 0.28f}},
                  k.accent);
    // Waves every 60 cm, counted in metres, so a longer bus gets more of them rather than wider
    // ones.
    for (float w = 0.3f; w < k.length; w += 0.6f) c.Ellipse({w, k.lo + 0.02f}, 0.22f, 0.06f, k.second);
}

void StarStripe(LiveryCanvas& c, const Palette& k) {
    c.Rect(0, k.mid() - k.panel() * 0.12f, k.length, k.mid() + k.panel() * 0.12f, k.accent);
    for (int i = 1; i <= 4; ++i)
        c.Polygon(Star({k.length * 0.2f * static_cast<float>(i), k.mid()}, k.panel() * 0.38f, k.panel() * 0.16f),
                  k.second);
}

void Leaf(LiveryCanvas& c, const Palette& k) {
    c.Rect(0, k.mid() - 0.025f, k.length, k.mid() + 0.025f, k.accent);
    const float r = k.panel() * 0.42f;
    for (int i = 0; i < 12; ++i) {
        // Odd leaves sit above the stem and even ones below, tilted opposite ways. The colour
        // changes after each pair: 0 and 1 take the accent, 2 and 3 the second colour.
        const float up = i % 2 ? 1.0f : -1.0f;
        const Vector2 at{k.length * (0.06f + 0.08f * static_cast<float>(i)), k.mid() + up * r * 0.55f};
        c.Ellipse(at, r, r * 0.38f, i % 4 < 2 ? k.accent : k.second, up * 35);
    }
}

void OwlEyes(LiveryCanvas& c, const Palette& k) {
    const float s = k.panel(), z = k.length * 0.55f;
    c.Polygon({{z - s * 0.15f, k.mid() - s * 0.05f}, {z + s * 0.15f, k.mid() - s * 0.05f}, {z, k.lo + s * 0.08f}},
              k.accent);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 eye{z + side * s * 0.5f, k.mid() + s * 0.05f};
        // Rings of the eye from the largest to the smallest; in another order the bigger discs
        // would hide the smaller.
        c.Ellipse(eye, s * 0.42f, s * 0.42f, k.accent);
        c.Ellipse(eye, s * 0.3f, s * 0.3f, k.second);
        c.Ellipse(eye, s * 0.14f, s * 0.14f, kInk);
        c.Polygon({{eye.x - side * s * 0.1f, k.hi - s * 0.1f},
                   {eye.x + side * s * 0.55f, k.hi},
                   {eye.x + side * s * 0.3f, k.hi - s * 0.3f}},
                  k.accent);
    }
}

void TailFin(LiveryCanvas& c, const Palette& k) {
    c.Polygon(
        {{0, k.lo + 0.02f}, {k.length * 0.26f, k.lo + 0.02f}, {k.length * 0.07f, k.hi - 0.02f}, {0, k.hi - 0.02f}},
        k.accent);
    // Drawn after the fin, so the rising sweep crosses over the fin's foot.
    c.Polygon({{k.length * 0.2f, k.lo + 0.02f},
               {k.length, k.lo + k.panel() * 0.3f},
               {k.length, k.lo + k.panel() * 0.42f},
               {k.length * 0.16f, k.lo + k.panel() * 0.22f}},
              k.second);
}

void GoldLining(LiveryCanvas& c, const Palette& k) {
    const float z0 = k.length * 0.04f, z1 = k.length * 0.96f, t = 0.025f;
    // Two frames, one inside the other. The insets and the line's thickness are metres, so the
    // lining stays equally fine on every bus: the first line ends at 7.5 cm and the next starts at
    // 11 cm.
    for (const float inset : {0.05f, 0.11f}) {
        c.Rect(z0 + inset, k.hi - inset - t, z1 - inset, k.hi - inset, k.accent);
        c.Rect(z0 + inset, k.lo + inset, z1 - inset, k.lo + inset + t, k.accent);
        c.Rect(z0 + inset, k.lo + inset, z0 + inset + t, k.hi - inset, k.accent);
        c.Rect(z1 - inset - t, k.lo + inset, z1 - inset, k.hi - inset, k.accent);
    }
    c.Rect(z0, k.roofLo + 0.06f, z1, k.roofLo + 0.06f + t, k.accent);
}

void MountainPeak(LiveryCanvas& c, const Palette& k) {
    const float base = k.lo + 0.02f;
    const struct {
        // Shares: at and half of the bus's length, height of the panel. The tallest peak stands
        // last because it overlaps both others and should be in front.
        float at, height, half;
        Color color;
    } peaks[] = {{0.3f, 0.75f, 0.16f, k.second}, {0.62f, 0.7f, 0.15f, k.second}, {0.46f, 0.96f, 0.18f, k.accent}};
    for (const auto& p : peaks) {
        const float z = k.length * p.at, top = k.lo + k.panel() * p.height, half = k.length * p.half;
        c.Polygon({{z - half, base}, {z + half, base}, {z, top}}, p.color);
        const float cap = 0.3f;
        // The cap takes the top 30% of the height and 30% of the half width, so its lower corners
        // lie exactly on the slopes.
        c.Polygon({{z - half * cap, top - (top - base) * cap}, {z + half * cap, top - (top - base) * cap}, {z, top}},
                  kSnow);
    }
}

void PalmSilhouette(LiveryCanvas& c, const Palette& k) {
    const float s = k.panel();
    // The disc goes first so that the dark palms stand out against it.
    c.Ellipse({k.length * 0.6f, k.mid() + s * 0.08f}, s * 0.42f, s * 0.42f, k.accent);
    for (const float at : {0.48f, 0.74f}) {
        const float z = k.length * at;
        const Vector2 crown{z + s * 0.15f, k.hi - s * 0.12f};
        c.Polygon({{z - s * 0.05f, k.lo},
                   {z + s * 0.05f, k.lo},
                   {crown.x + s * 0.03f, crown.y},
                   {crown.x - s * 0.03f, crown.y}},
                  kInk);
        for (int frond = 0; frond < 6; ++frond) {
            const float degrees = -10 + 40.0f * static_cast<float>(frond);
            const float a = degrees * kPi / 180;
            // Fronds start at -10 degrees and step by 40 to 190. The extra 20 degrees changes sign
            // at the upright, which keeps the two sides mirrored: the frond at 30 is turned to 10
            // and the one at 150 to 170.
            c.Ellipse({crown.x + std::cos(a) * s * 0.22f, crown.y + std::sin(a) * s * 0.1f}, s * 0.26f, s * 0.06f, kInk,
                      degrees < 90 ? degrees - 20 : degrees + 20);
        }
    }
}

void Edelweiss(LiveryCanvas& c, const Palette& k) {
    const float s = k.panel();
    for (int i = 0; i < 3; ++i) {
        const Vector2 centre{k.length * (0.28f + 0.22f * static_cast<float>(i)),
                             k.mid() + (i == 1 ? s * 0.06f : -s * 0.04f)};
        for (int petal = 0; petal < 8; ++petal) {
            const float degrees = 45.0f * static_cast<float>(petal);
            const float a = degrees * kPi / 180;
            // A petal's centre lies as far out as the petal's own half length, so the inner tips
            // meet in the middle, where the accent disc then covers the join.
            c.Ellipse({centre.x + std::cos(a) * s * 0.24f, centre.y + std::sin(a) * s * 0.24f}, s * 0.24f, s * 0.09f,
                      kSnow, degrees);
        }
        c.Ellipse(centre, s * 0.12f, s * 0.12f, k.accent);
    }
}

void Lightning(LiveryCanvas& c, const Palette& k) {
    const float L = k.length, lo = k.lo + 0.03f, hi = k.hi - 0.03f, m = k.mid();
    // The corners run once round the outline of the bolt; swapping two of them would make its
    // edges cross.
    c.Polygon({{L * 0.08f, hi},
               {L * 0.5f, hi},
               {L * 0.42f, m + 0.04f},
               {L * 0.92f, m + 0.04f},
               {L * 0.48f, lo},
               {L * 0.55f, m - 0.06f},
               {L * 0.12f, m - 0.06f}},
              k.accent);
}

void CitySkyline(LiveryCanvas& c, const Palette& k) {
    const float s = k.panel();
    float z = k.length * 0.1f;
    // The loop runs on position, while i only seeds the hash and alternates the shades. The panel
    // needs a height above zero, because the building's width, which moves z on, is a share of it.
    // The last building may reach past the 90% mark.
    for (int i = 0; z < k.length * 0.9f; ++i) {
        // Widths come out as 0.3 to 0.6 of the panel and heights as 0.35 to 0.95. The different
        // second argument to Hash keeps the two choices apart.
        const float width = s * (0.3f + 0.1f * static_cast<float>(Hash(i, 1) % 4));
        const float top = k.lo + s * (0.35f + 0.15f * static_cast<float>(Hash(i, 2) % 5));
        c.Rect(z, k.lo, z + width - 0.03f, top, i % 2 ? k.second : Shade(k.second, 0.75f));
        // A window is drawn only where 6 cm are left above and beside its corner, so none sticks
        // out of its building.
        for (float wy = k.lo + 0.08f; wy + 0.06f < top; wy += 0.12f)
            for (float wz = z + 0.05f; wz + 0.06f < z + width - 0.03f; wz += 0.1f)
                c.Rect(wz, wy, wz + 0.04f, wy + 0.05f, k.accent);
        z += width;
    }
}

void Accordion(LiveryCanvas& c, const Palette& k) {
    for (float z = 0; z < k.length; z += 0.36f) c.Rect(z, k.lo, z + 0.18f, k.hi, Faded(k.accent, 0.85f));
    // Comes after the folds to cover their upper ends with one unbroken band.
    c.Rect(0, k.hi - k.panel() * 0.15f, k.length, k.hi, k.second);
}

// Wraps: a colour at every point of the body.

using Wrap = Color (*)(const Palette&, float z, float y);

Color PlainWrap(const Palette& k, float, float y) {
    // The white lines are tested first, or the two areas they separate would swallow them.
    if (std::abs(y - k.hi) < 0.05f || std::abs(y - k.roofLo) < 0.05f) return kSnow;
    return y < k.hi || y > k.roofLo ? k.second : k.body;
}

Color MetroLines(const Palette& k, float z, float y) {
    const Color colours[] = {k.accent, k.second, k.third};
    for (int i = 0; i < 3; ++i) {
        const float start = k.length * (0.3f + 0.15f * static_cast<float>(i));
        // Each line runs level, climbs 60 cm over one metre from its start, then runs level again.
        // The lines lie 12 cm apart, so the first crosses the second 20 cm into its climb; where
        // they overlap, the lower index wins.
        const float line = k.lo + k.panel() * 0.25f + 0.12f * static_cast<float>(i) +
                           0.6f * std::clamp(z - start, 0.0f, 1.0f);
        if (std::abs(y - line) < 0.04f) return colours[i];
    }
    return k.body;
}

Color Chequer(const Palette& k, float z, float y) {
    constexpr float kCell = 0.42f;
    // The parity of the summed cells alternates both ways: z 1.0 and y 0.5 give cells 2 and 1, an
    // odd sum, so the second colour.
    return (Cell(z, kCell) + Cell(y, kCell)) & 1 ? k.second : k.body;
}

Color Waves(const Palette& k, float z, float y) {
    // low is the height above the lower wave: under -0.12 is the deep colour, up to 0 the second,
    // and the next 6 cm white. high works the same way for a thin line near the roof.
    const float low = y - (k.lo + k.panel() * 0.4f) - 0.12f * std::sin(z * 2.6f);
    const float high = y - (k.roofLo - 0.1f) - 0.1f * std::sin(z * 2.6f + 1.5f);
    if (low < 0) return low < -0.12f ? k.third : k.second;
    if (low < 0.06f || std::abs(high) < 0.05f) return kSnow;
    return k.body;
}

Color Ribbon(const Palette& k, float z, float y) {
    // The middle climbs from a quarter to three quarters of the body's height along the bus, with
    // a 25 cm sway on top.
    const float centre = k.lo + (k.roofHi - k.lo) * (0.25f + 0.5f * z / k.length) + 0.25f * std::sin(z * 0.9f);
    const float d = std::abs(y - centre);
    if (d < 0.22f) return k.second;
    return d < 0.28f ? k.accent : k.body;
}

Color CircuitBoard(const Palette& k, float z, float y) {
    constexpr float kCell = 0.5f;
    const int cz = Cell(z, kCell), cy = Cell(y, kCell);
    // The offset inside the cell, from 0 up to 0.5 even for negative cells, because Cell rounds
    // down.
    const float fz = z - static_cast<float>(cz) * kCell, fy = y - static_cast<float>(cy) * kCell;
    if (Vector2{fz, fy}.Length() < 0.07f && Hash(cz, cy) % 3 == 0) return k.accent;
    // The shifted cell numbers give the two edges of a cell separate draws, so a trace along one
    // does not imply the other. The joints are tested before both and lie on top.
    if (fz < 0.035f && Hash(cz, cy + 7) % 2) return k.second;
    if (fy < 0.035f && Hash(cz + 3, cy) % 2) return k.second;
    return Shade(k.body, 0.75f);
}

Color Starfield(const Palette& k, float z, float y) {
    constexpr float kCell = 0.2f;
    const int cz = Cell(z, kCell), cy = Cell(y, kCell);
    const std::uint32_t h = Hash(cz, cy);
    // The star keeps to the middle 60% of its cell, since a point is compared with the star of its
    // own cell only. A small star therefore stays whole.
    const Vector2 star{(static_cast<float>(cz) + 0.2f + 0.6f * static_cast<float>(h % 97) / 97) * kCell,
                       (static_cast<float>(cy) + 0.2f + 0.6f * static_cast<float>(h / 97 % 89) / 89) * kCell};
    const float size = h % 11 == 0 ? 0.045f : 0.022f;
    if (h % 3 == 0 && (Vector2{z, y} - star).Length() < size) return h % 2 ? k.accent : kSnow;
    return Color::Lerp(Shade(k.body, 0.6f), k.body, (y - k.lo) / (k.roofHi - k.lo));
}

Color Contrails(const Palette& k, float z, float y) {
    constexpr float kRow = 0.3f;
    const int row = Cell(y, kRow);
    const std::uint32_t h = Hash(row, 5);
    // Starts within the first half of the bus; with a length of 45% the trail ends before the far
    // end. It widens from nothing to 5 cm on either side of its row's middle.
    const float start = static_cast<float>(h % 100) / 100 * k.length * 0.5f;
    const float along = (z - start) / (k.length * 0.45f);
    const float width = 0.05f * std::clamp(along, 0.0f, 1.0f);
    if (h % 2 && along > 0 && along < 1 && std::abs(y - (static_cast<float>(row) + 0.5f) * kRow) < width) return kSnow;
    return Color::Lerp(k.second, k.body, std::clamp((y - k.lo) / (k.roofHi - k.lo), 0.0f, 1.0f));
}

Color ClassicLivery(const Palette& k, float, float y) {
    const float split = k.lo + k.panel() * 0.72f;
    if (std::abs(y - split) < 0.025f || std::abs(y - (k.roofLo + 0.08f)) < 0.02f) return k.accent;
    return y < split ? k.body : k.second;
}

Color Horizon(const Palette& k, float z, float y) {
    const Vector2 sun{k.length * 0.7f, k.hi};
    const float ground = k.lo + k.panel() * 0.55f + 0.25f * std::sin(z / k.length * kPi);
    // Tested before the sun, so the ground hides the part of the disc that falls below it.
    if (y < ground) return k.second;
    if ((Vector2{z, y} - sun).Length() < 0.55f) return k.accent;
    return k.body;
}

Color GradientSky(const Palette& k, float, float y) {
    const float t = std::clamp((y - k.lo) / (k.roofHi - k.lo), 0.0f, 1.0f);
    // Two blends that meet in the accent at half height: t 0.25 is halfway from body to accent, t
    // 0.75 halfway from accent to second.
    return t < 0.5f ? Color::Lerp(k.body, k.accent, t * 2) : Color::Lerp(k.accent, k.second, t * 2 - 1);
}

Color SnowRidge(const Palette& k, float z, float y) {
    // 1 at the start of each 1.6 m stretch and 0 at its middle, so the ridge is highest there, by
    // 35 cm.
    const float saw = std::abs(std::fmod(z, 1.6f) - 0.8f) / 0.8f;
    const float ridge = k.lo + k.panel() * 0.45f + 0.35f * (1 - saw);
    if (y < k.lo + 0.1f) return k.third;
    if (y < ridge) return k.body;
    return y < ridge + 0.05f ? k.accent : kSnow;
}

Color SpeedLines(const Palette& k, float z, float y) {
    constexpr float kRow = 0.16f;
    const int row = Cell(y, kRow);
    const std::uint32_t h = Hash(row, 9);
    const float start = k.length * (0.1f + 0.4f * static_cast<float>(h % 50) / 50);
    const float along = (z - start) / (k.length * 0.5f);
    const float width = 0.035f * (1 - std::clamp(along, 0.0f, 1.0f));
    // No upper limit on along is needed: at its far end the width has shrunk to 0, and no distance
    // is less than that.
    if (h % 3 != 0 && along > 0 && std::abs(y - (static_cast<float>(row) + 0.5f) * kRow) < width) return k.accent;
    return k.body;
}

Color NeonGrid(const Palette& k, float z, float y) {
    // Distances from the middle of a 50 by 30 cm tile. edge tells how far a point lies beyond the
    // tile's dark inner part; the first 1.5 cm fade into the accent and the rest is solid line.
    const float dz = std::abs(std::fmod(z, 0.5f) - 0.25f), dy = std::abs(std::fmod(y, 0.3f) - 0.15f);
    const float edge = std::max(dz - 0.22f, dy - 0.12f);
    if (edge > 0.015f) return k.accent;
    if (edge > 0) return Color::Lerp(Shade(k.body, 0.7f), k.accent, edge / 0.015f);
    return Shade(k.body, 0.7f);
}

Color TransitStripes(const Palette& k, float z, float y) {
    const Color colours[] = {k.body, k.second, k.accent};
    const int band = Cell(z + y, 0.45f) % 3;
    // The remainder of a negative band is negative in C++, so -1 becomes 2 here instead of reading
    // before the array.
    return colours[band < 0 ? band + 3 : band];
}

using Decal = void (*)(LiveryCanvas&, const Palette&);

// The keys must match the names in the bus table exactly. The map is built on the first call and
// kept sorted, and Named counts through that order.
const std::map<std::string, Decal>& Decals() {
    static const std::map<std::string, Decal> decals{{"Route Numbers", RouteNumbers},
                                                     {"City Crest", CityCrest},
                                                     {"Mascot Paw", MascotPaw},
                                                     {"Anchor", Anchor},
                                                     {"Star Stripe", StarStripe},
                                                     {"Leaf", Leaf},
                                                     {"Owl Eyes", OwlEyes},
                                                     {"Tail Fin", TailFin},
                                                     {"Gold Lining", GoldLining},
                                                     {"Mountain Peak", MountainPeak},
                                                     {"Palm Silhouette", PalmSilhouette},
                                                     {"Edelweiss", Edelweiss},
                                                     {"Lightning", Lightning},
                                                     {"City Skyline", CitySkyline},
                                                     {"Accordion", Accordion}};
    return decals;
}

const std::map<std::string, Wrap>& Wraps() {
    static const std::map<std::string, Wrap> wraps{{"Plain", PlainWrap},
                                                   {"Metro Lines", MetroLines},
                                                   {"Chequer", Chequer},
                                                   {"Waves", Waves},
                                                   {"Ribbon", Ribbon},
                                                   {"Circuit Board", CircuitBoard},
                                                   {"Starfield", Starfield},
                                                   {"Contrails", Contrails},
                                                   {"Classic Livery", ClassicLivery},
                                                   {"Horizon", Horizon},
                                                   {"Gradient Sky", GradientSky},
                                                   {"Snow Ridge", SnowRidge},
                                                   {"Speed Lines", SpeedLines},
                                                   {"Neon Grid", NeonGrid},
                                                   {"Transit Stripes", TransitStripes}};
    return wraps;
}

template <class Design>
Design Named(const std::map<std::string, Design>& designs, const std::string& name) {
    if (const auto it = designs.find(name); it != designs.end()) return it->second;
    auto it = designs.begin();
    std::advance(it, static_cast<long>(std::hash<std::string>{}(name) % designs.size()));
    return it->second;
}

Palette PaletteOf(const engine::BusSpec& bus) {
    const Color body = engine::BusModel::PaintOf(bus);
    const auto paint = [&](std::size_t i, Color fallback) {
        // A bus may list fewer paints than a design uses; the missing ones take the fallback. The
        // first entry is not read here, as the body colour comes from PaintOf.
        return i < bus.paints.size() ? engine::BusModel::ParseColor(bus.paints[i].color, fallback) : fallback;
    };
    const auto panels = engine::BusModel::PanelsOf(bus);
    return {body,
            engine::BusModel::ParseColor(bus.stripeColor, kSnow),
            paint(1, kSnow),
            paint(2, kInk),
            panels.lowerBottom,
            panels.lowerTop,
            panels.roofBottom,
            panels.roofTop,
            bus.length};
}

struct Blank {
    // Shared so that the canvas can go on drawing into the same texture after the Blank is
    // returned, and the caller can keep the texture once the canvas is gone.
    std::shared_ptr<engine::Texture> texture;
    LiveryCanvas canvas;
};

Blank BlankFor(const engine::BusSpec& bus) {
    auto texture = std::make_shared<engine::Texture>(
        LiveryPainter::kWidth, LiveryPainter::kBandHeight * engine::Texture::kBands, engine::BusModel::PaintOf(bus));
    const auto mesh = engine::BusModel::BodyMesh(bus);
    // The canvas is measured from the mesh, not from the spec, so that the drawing lines up with
    // the body that wears it.
    LiveryCanvas canvas(*texture, mesh->boundsMax.z - mesh->boundsMin.z, mesh->boundsMin.y, mesh->boundsMax.y);
    return {texture, canvas};
}

}  // namespace

// Keeps a reference, so the spec must outlive the painter. A look is painted afresh on each call
// from what the spec holds then.
LiveryPainter::LiveryPainter(const engine::BusSpec& bus) : bus_(bus) {}

std::shared_ptr<const engine::Texture> LiveryPainter::Paint() const {
    auto blank = BlankFor(bus_);
    PaintBase(blank.canvas, PaletteOf(bus_));
    return blank.texture;
}

std::shared_ptr<const engine::Texture> LiveryPainter::Decal() const {
    auto blank = BlankFor(bus_);
    const Palette k = PaletteOf(bus_);
    // The skirt goes under the design, so graphics that reach the foot cover it.
    PaintBase(blank.canvas, k);
    Named(Decals(), bus_.decal)(blank.canvas, k);
    return blank.texture;
}

std::shared_ptr<const engine::Texture> LiveryPainter::Wrap() const {
    auto blank = BlankFor(bus_);
    const Palette k = PaletteOf(bus_);
    const auto wrap = Named(Wraps(), bus_.wrap);
    // No base coat here: the pattern supplies the colour itself, skirt area included.
    blank.canvas.Pattern([&](float z, float y) { return wrap(k, z, y); });
    return blank.texture;
}

}  // namespace menu
