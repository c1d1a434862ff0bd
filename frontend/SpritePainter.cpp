/*
 * Draws UI sprites from shapes, choosing the shape by words in the sprite's name. Draw tries the
 * icons first, then runs down a list of tests in which the first match wins, and falls back to
 * Icon. The shape methods lay filled shapes over one another, back to front, through painter_.
 * Sizes come from the target rectangle, and colours are multiplied by the caller's tint.
 */
#include "frontend/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "frontend/Painter.h"

namespace frontend {
namespace {

constexpr engine::Color kMirrorRim{0.1f, 0.1f, 0.12f, 1};
constexpr float kMirrorRimWidth = 6;
constexpr engine::Color kPanelBase{0.13f, 0.19f, 0.32f, 0.96f};
constexpr engine::Color kPanelEdge{0.35f, 0.55f, 0.85f, 1};
constexpr engine::Color kButtonBase{0.98f, 0.66f, 0.12f, 1};
constexpr engine::Color kButtonShade{0.72f, 0.38f, 0.05f, 1};
constexpr engine::Color kHighlight{1, 1, 1, 0.25f};
constexpr engine::Color kOpenFrame{0.22f, 0.7f, 0.35f, 1};
constexpr engine::Color kNextFrame{0.98f, 0.8f, 0.2f, 1};
constexpr engine::Color kSpareFrame{0.25f, 0.55f, 0.9f, 1};
constexpr engine::Color kLockedFrame{0.6f, 0.62f, 0.66f, 1};
constexpr engine::Color kLockColor{0.85f, 0.85f, 0.88f, 1};
constexpr engine::Color kGold{1, 0.8f, 0.15f, 1};
constexpr engine::Color kGoldRim{0.8f, 0.55f, 0.05f, 1};
constexpr engine::Color kSelectedEdge{0.3f, 0.95f, 0.45f, 1};
constexpr engine::Color kOtherEdge{0.6f, 0.65f, 0.75f, 1};
constexpr engine::Color kThumbBase{0.2f, 0.25f, 0.35f, 1};
constexpr engine::Color kIconColor{1, 1, 1, 0.9f};
constexpr engine::Color kCardBase{0.2f, 0.28f, 0.45f, 0.97f};
constexpr engine::Color kCardEdge{0.55f, 0.7f, 0.95f, 1};
constexpr engine::Color kDeselectedTint{0.62f, 0.66f, 0.72f, 1};
constexpr float kSelectedRing = 5;
constexpr float kCornerShare = 0.18f;
constexpr float kMaxCorner = 24;
constexpr float kEdgeWidth = 3;
constexpr float kShadeShare = 0.12f;
constexpr int kStarPoints = 5;
constexpr float kStarInner = 0.45f;
constexpr float kHashShades = 360;

engine::Color Tinted(engine::Color base, engine::Color tint) {
    // Alpha is multiplied too, so a tint can fade a sprite: 0.96 under a tint of 0.5 gives 0.48. A
    // white opaque tint changes nothing.
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

// Whether the sprite's name holds the lower-case `word` in any case.
bool Has(std::string_view sprite, std::string_view word) {
    const auto same = [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(sprite.begin(), sprite.end(), word.begin(), word.end(), same) != sprite.end();
}

float Corner(const engine::Rect& rect) {
    // A 200 by 60 rectangle gets 10.8; one of 400 by 300 would get 54 and is held to 24.
    return std::min(kMaxCorner, std::min(rect.width, rect.height) * kCornerShare);
}

engine::Rect Inset(const engine::Rect& rect, float by) {
    // Sizes stop at zero, so a rectangle thinner than twice the inset collapses and does not turn
    // negative.
    return {rect.x + by, rect.y + by, std::max(0.0f, rect.width - 2 * by), std::max(0.0f, rect.height - 2 * by)};
}

engine::Rect Square(const engine::Rect& rect, float share) {
    // A share of 0.8 in a 100 by 50 rectangle gives a side of 40 about the same centre.
    const float side = std::min(rect.width, rect.height) * share;
    const auto c = rect.center();
    return {c.x - side / 2, c.y - side / 2, side, side};
}

// A steady colour per name, for sprites nothing else describes.
engine::Color NameColor(std::string_view sprite) {
    // A whole degree of hue, 0 to 359. The standard promises the same hash only within one run of
    // the program, so these colours should not be stored.
    const float hue = static_cast<float>(std::hash<std::string_view>{}(sprite) % static_cast<std::size_t>(kHashShades));
    const float h = hue / 60;
    // The hue circle has six sectors of 60 degrees; `x` is the channel that rises or falls within
    // one. Hue 90 gives h 1.5, sector 1 and x 0.5, so red 0.5, green 1, blue 0.
    const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
    const float r[] = {1, x, 0, 0, x, 1};
    const float g[] = {x, 1, 1, x, 0, 0};
    const float b[] = {0, 0, x, 1, 1, x};
    const auto i = static_cast<std::size_t>(h) % 6;
    // Lifts the channels off black and keeps them below full: 0 becomes 0.35 and 1 becomes 0.87,
    // so the pale mark Icon lays on top still shows.
    constexpr float kSoften = 0.35f;
    return {kSoften + (1 - kSoften) * r[i] * 0.8f, kSoften + (1 - kSoften) * g[i] * 0.8f,
            kSoften + (1 - kSoften) * b[i] * 0.8f, 1};
}

}  // namespace

void SpritePainter::Draw(std::string_view sprite, const engine::Rect& rect, engine::Color tint) {
    // No name means a plain rectangle in the tint itself.
    if (sprite.empty()) return painter_.FillRect(rect, tint);
    // When icons_ reports that it drew the sprite, none of the shapes below is added.
    if (icons_.Draw(sprite, rect, tint)) return;
    // Whole-name tests come before the word tests, so "selected" alone is a selector while a
    // longer name holding it can still be a thumbnail.
    if (sprite == "card") return Card(rect, tint);
    if (sprite == "glow") return painter_.FillRoundedRect(rect, Corner(rect), tint);
    if (sprite == "selected" || sprite == "deselected") return Selector(sprite == "selected", rect, tint);
    if (Has(sprite, "thumbnail")) return Thumbnail(Has(sprite, "selected"), rect, tint);
    // The rear-view mirror's frame is a rim only: the mirrored view shows inside it.
    if (Has(sprite, "mirror")) return painter_.OutlineRect(rect, Tinted(kMirrorRim, tint), kMirrorRimWidth);
    // Tested ahead of "lock", "star" and "next", so "next_frame" is a frame and not an arrow.
    if (Has(sprite, "frame") || Has(sprite, "badge")) return Frame(sprite, rect, tint);
    // "background" also holds "back", so it must be caught here before the arrow test.
    if (Has(sprite, "panel") || Has(sprite, "background") || Has(sprite, "bg")) return Panel(rect, tint);
    // Likewise "back_button" becomes a button, without an arrow on it.
    if (Has(sprite, "button") || Has(sprite, "btn")) return Button(rect, tint);
    if (Has(sprite, "lock")) return Lock(rect, Tinted(kLockColor, tint));
    if (Has(sprite, "star")) return Star(rect, Tinted(kGold, tint));
    if (Has(sprite, "coin")) return Coin(rect, tint);
    if (Has(sprite, "arrow") || Has(sprite, "next") || Has(sprite, "back")) return Arrow(sprite, rect, tint);
    // Must precede the general "fill" test, which would paint it in the dark bar colour. A radius
    // of half the height rounds the ends fully.
    if (Has(sprite, "loading_fill")) return painter_.FillRoundedRect(rect, rect.height / 2, Tinted(kButtonBase, tint));
    if (Has(sprite, "slider") || Has(sprite, "scrollbar") || Has(sprite, "bar") || Has(sprite, "fill"))
        return painter_.FillRoundedRect(rect, rect.height / 2, Tinted({0.2f, 0.22f, 0.3f, 0.9f}, tint));
    Icon(sprite, rect, tint);
}

void SpritePainter::Panel(const engine::Rect& rect, engine::Color tint) {
    // The rim as strips, not a second fill under the base: panels are often
    // the whole screen, and every covered pixel costs on a software rasteriser.
    painter_.FillRoundedRect(Inset(rect, kEdgeWidth), Corner(rect), Tinted(kPanelBase, tint));
    painter_.OutlineRect(rect, Tinted(kPanelEdge, tint), kEdgeWidth);
}

void SpritePainter::Button(const engine::Rect& rect, engine::Color tint) {
    const float corner = Corner(rect);
    painter_.FillRoundedRect(rect, corner, Tinted(kButtonShade, tint));
    const float shade = rect.height * kShadeShare;
    // The base starts 12% of the height up, leaving the darker shade showing as a lip along the
    // low-y edge: 12 units of a button 100 high.
    painter_.FillRoundedRect({rect.x, rect.y + shade, rect.width, rect.height - shade}, corner,
                             Tinted(kButtonBase, tint));
    // A pale band from 60% to 90% of the height. The corner is at most 18% of the shorter side, so
    // the width left is at least 64% of the button's.
    painter_.FillRoundedRect(
        {rect.x + corner, rect.y + rect.height * 0.6f, rect.width - 2 * corner, rect.height * 0.3f}, corner / 2,
        Tinted(kHighlight, tint));
}

void SpritePainter::Card(const engine::Rect& rect, engine::Color tint) {
    const float corner = Corner(rect);
    painter_.FillRoundedRect(rect, corner, Tinted(kCardEdge, tint));
    // The inset leaves 3 units of the edge colour as a rim; with an alpha of 0.97 the base also
    // lets a little of it through.
    painter_.FillRoundedRect(Inset(rect, kEdgeWidth), corner, Tinted(kCardBase, tint));
}

// A chosen option is an orange button ringed in green; the others are grey.
void SpritePainter::Selector(bool selected, const engine::Rect& rect, engine::Color tint) {
    // The grey tint multiplies the caller's, so a faded selector stays faded.
    if (!selected) return Button(rect, Tinted(kDeselectedTint, tint));
    painter_.FillRoundedRect(rect, Corner(rect), Tinted(kSelectedEdge, tint));
    // Button works out its own corner from the smaller rectangle: 100 by 50 has a ring corner of 9
    // and a button corner of 7.2.
    Button(Inset(rect, kSelectedRing), tint);
}

void SpritePainter::Frame(std::string_view sprite, const engine::Rect& rect, engine::Color tint) {
    const bool locked = Has(sprite, "locked");
    // The first match decides: a name with both "locked" and "next" is grey, and one with none of
    // the words is green.
    const engine::Color base = locked               ? kLockedFrame
                             : Has(sprite, "next")  ? kNextFrame
                             : Has(sprite, "spare") ? kSpareFrame
                                                    : kOpenFrame;
    const float corner = Corner(rect);
    // The rim is the base colour at 60% brightness, so it follows whichever base was chosen.
    painter_.FillRoundedRect(rect, corner, Tinted({base.r * 0.6f, base.g * 0.6f, base.b * 0.6f, 1}, tint));
    painter_.FillRoundedRect(Inset(rect, kEdgeWidth), corner, Tinted(base, tint));
}

void SpritePainter::Thumbnail(bool selected, const engine::Rect& rect, engine::Color tint) {
    const float corner = Corner(rect);
    painter_.FillRoundedRect(rect, corner, Tinted(selected ? kSelectedEdge : kOtherEdge, tint));
    // A selected thumbnail has a rim of 6 units instead of 3, so the choice shows by width as well
    // as colour.
    painter_.FillRoundedRect(Inset(rect, selected ? 2 * kEdgeWidth : kEdgeWidth), corner, Tinted(kThumbBase, tint));
}

void SpritePainter::Coin(const engine::Rect& rect, engine::Color tint) {
    // Drawn in the largest centred square, so a wide rectangle still gives a round coin. At 100
    // units the rim's radius is 50 and the face's 40.
    const engine::Rect square = Square(rect, 1);
    painter_.FillCircle(square.center(), square.width / 2, Tinted(kGoldRim, tint));
    painter_.FillCircle(square.center(), square.width * 0.4f, Tinted(kGold, tint));
}

void SpritePainter::Arrow(std::string_view sprite, const engine::Rect& rect, engine::Color tint) {
    const engine::Rect s = Square(rect, 0.8f);
    // Names without these words point right, "next" among them.
    const bool left = Has(sprite, "back") || Has(sprite, "left") || Has(sprite, "prev");
    const float tipX = left ? s.x : s.xMax();
    const float baseX = left ? s.xMax() : s.x;
    // The tip lies halfway up one side of the square and the base spans the whole opposite side.
    const engine::Vector2 triangle[] = {{tipX, s.y + s.height / 2}, {baseX, s.yMax()}, {baseX, s.y}};
    painter_.FillPolygon(triangle, Tinted(kIconColor, tint));
}

void SpritePainter::Icon(std::string_view sprite, const engine::Rect& rect, engine::Color tint) {
    const float corner = Corner(rect);
    painter_.FillRoundedRect(rect, corner, Tinted(NameColor(sprite), tint));
    const engine::Rect mark = Square(rect, 0.4f);
    // The mark's diameter is 40% of the shorter side.
    painter_.FillCircle(mark.center(), mark.width / 2, Tinted(kHighlight, tint));
}

void SpritePainter::Star(engine::Rect rect, engine::Color color) {
    rect = Square(rect, 1);
    const auto c = rect.center();
    const float outer = rect.width / 2;
    // The star is concave, so it is built from five convex kites meeting at the centre. Neighbours
    // share an edge and do not overlap, so a translucent colour is not laid down twice across
    // them.
    for (int i = 0; i < kStarPoints; ++i) {
        const float step = 2 * std::numbers::pi_v<float> / kStarPoints;
        // The first tip is at 90 degrees and the rest follow 72 apart; the inner corners lie 36
        // degrees to either side, at 45% of the outer radius.
        const float a = std::numbers::pi_v<float> / 2 + step * static_cast<float>(i);
        const engine::Vector2 tip{c.x + outer * std::cos(a), c.y + outer * std::sin(a)};
        const engine::Vector2 left{c.x + outer * kStarInner * std::cos(a + step / 2),
                                   c.y + outer * kStarInner * std::sin(a + step / 2)};
        const engine::Vector2 right{c.x + outer * kStarInner * std::cos(a - step / 2),
                                    c.y + outer * kStarInner * std::sin(a - step / 2)};
        const engine::Vector2 kite[] = {c, right, tip, left};
        painter_.FillPolygon(kite, color);
    }
}

void SpritePainter::Lock(const engine::Rect& rect, engine::Color color) {
    const engine::Rect s = Square(rect, 1);
    const engine::Rect body{s.x, s.y, s.width, s.height * 0.6f};
    // The ring is centred on the body's upper edge and drawn first, so the body covers its lower
    // half and the rest reads as a shackle.
    painter_.Ring({s.x + s.width / 2, body.yMax()}, s.width * 0.32f, s.width * 0.1f, color);
    painter_.FillRoundedRect(body, s.width * 0.1f, color);
    // The keyhole takes its alpha from the colour, so it fades along with the lock.
    painter_.FillCircle(body.center(), s.width * 0.08f, {0, 0, 0, color.a * 0.6f});
}

}  // namespace frontend
