/*
 * Draws the interface's icons by name from plain shapes: rectangles, circles, rings, lines and
 * polygons, with no image or text. Draw looks the name up in a table, fits a square into the given
 * rectangle, settles the colour and calls the method for that icon. Those methods place their
 * shapes by fractions of the square through At and Part, so an icon scales with its side, and y
 * grows upwards. Later shapes cover earlier ones, so the order of calls within a method is part of
 * the picture.
 */
#include "frontend/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <unordered_map>

#include "engine/render/WorldPalette.h"
#include "engine/ui/IconName.h"
#include "frontend/Painter.h"

namespace frontend {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using Icon = engine::IconName;

constexpr Color kInk{0.2f, 0.1f, 0.02f, 1};
constexpr Color kGold{1, 0.8f, 0.15f, 1};
constexpr Color kGoldRim{0.8f, 0.55f, 0.05f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kSkyBlue{0.3f, 0.6f, 0.95f, 1};
constexpr Color kBusYellow{1, 0.78f, 0.1f, 1};
constexpr Color kGlass{0.55f, 0.8f, 1, 1};
constexpr Color kTyre{0.12f, 0.12f, 0.14f, 1};
constexpr Color kRed{0.9f, 0.25f, 0.2f, 1};
constexpr Color kGreen{0.25f, 0.75f, 0.35f, 1};
constexpr float kStroke = 0.11f;  // of the icon's side
constexpr int kStarPoints = 5;
constexpr float kStarInner = 0.45f;
constexpr int kGearTeeth = 8;
constexpr float kPi = std::numbers::pi_v<float>;

Color Tinted(Color base, Color tint) { return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a}; }

// One-colour icons are drawn in button ink, or in the Image's colour when it has one (an icon on a dark card).
Color Ink(Color tint) {
    // Exactly white counts as no colour given: {1, 1, 1, 0.5} gives ink at half opacity, while
    // {0.9, 0.9, 0.9, 1} is used as it stands.
    const bool plain = tint.r == 1 && tint.g == 1 && tint.b == 1;
    return plain ? Color{kInk.r, kInk.g, kInk.b, kInk.a * tint.a} : tint;
}

// The largest centred square, so icons are not stretched: a 100 by 40 rectangle at the origin
// gives side 40 at x 30, y 0.
Rect Square(const Rect& rect) {
    const float side = std::min(rect.width, rect.height);
    const auto c = rect.center();
    return {c.x - side / 2, c.y - side / 2, side, side};
}

// A point of the square by fractions of its side from the bottom-left.
Vector2 At(const Rect& s, float fx, float fy) { return {s.x + s.width * fx, s.y + s.height * fy}; }

// Like At, but for a rectangle: fx and fy place its lower left corner, fw and fh are its size.
Rect Part(const Rect& s, float fx, float fy, float fw, float fh) {
    return {s.x + s.width * fx, s.y + s.height * fy, s.width * fw, s.height * fh};
}

}  // namespace

// Returns false and draws nothing for a name that is not in the table. A new icon needs an entry
// here as well as its method.
bool IconPainter::Draw(std::string_view icon, const engine::Rect& rect, engine::Color tint) {
    using Paint = std::function<void(IconPainter&, const Rect&, Color)>;
    // Wraps a method that draws in one colour, which is settled by Ink before the call. The method
    // pointer is captured by value because the table outlives this call.
    const auto ink = [](void (IconPainter::*paint)(const Rect&, Color)) {
        return Paint([paint](IconPainter& p, const Rect& s, Color tint) { (p.*paint)(s, Ink(tint)); });
    };
    // Wraps a method with colours of its own; it receives the raw tint and multiplies it into each
    // of them.
    const auto own = [](void (IconPainter::*paint)(const Rect&, Color)) {
        return Paint([paint](IconPainter& p, const Rect& s, Color tint) { (p.*paint)(s, tint); });
    };
    // Built on the first call and shared by all painters, which is why an entry takes the
    // IconPainter as an argument instead of capturing this.
    static const std::unordered_map<std::string_view, Paint> kIcons = {
        {Icon::kPause, ink(&IconPainter::Pause)},
        {Icon::kPlay, ink(&IconPainter::Play)},
        {Icon::kRestart, ink(&IconPainter::Restart)},
        {Icon::kHome, ink(&IconPainter::Home)},
        {Icon::kLevels, ink(&IconPainter::Levels)},
        {Icon::kNext, [](IconPainter& p, const Rect& s, Color t) { p.Next(s, Ink(t), false); }},
        {Icon::kPrevious, [](IconPainter& p, const Rect& s, Color t) { p.Next(s, Ink(t), true); }},
        {Icon::kCamera, ink(&IconPainter::Camera)},
        {Icon::kCameraHeight, ink(&IconPainter::Height)},
        {Icon::kMirror, ink(&IconPainter::Mirror)},
        {Icon::kRespawn, ink(&IconPainter::Respawn)},
        {Icon::kGear, ink(&IconPainter::Gear)},
        {Icon::kSettings, ink(&IconPainter::Gear)},
        {Icon::kLock,
         [](IconPainter& p, const Rect& s, Color t) {
             // Pale grey instead of ink, multiplied by the tint.
             p.Lock(s, Tinted({0.85f, 0.85f, 0.88f, 1}, t));
         }},
        {Icon::kCoin, own(&IconPainter::Coin)},
        {Icon::kStar, [](IconPainter& p, const Rect& s, Color t) { p.Star(s, Tinted(kGold, t)); }},
        {Icon::kSound, ink(&IconPainter::Sound)},
        {Icon::kMusic, ink(&IconPainter::Music)},
        {Icon::kBack, ink(&IconPainter::Back)},
        {Icon::kClose, ink(&IconPainter::Close)},
        {Icon::kVideo, ink(&IconPainter::Video)},
        {Icon::kBus, own(&IconPainter::Bus)},
        {Icon::kParking, own(&IconPainter::Parking)},
        {Icon::kRoute, own(&IconPainter::Route)},
        {Icon::kRoad, own(&IconPainter::Road)},
        {Icon::kJam, own(&IconPainter::Jam)},
        {Icon::kShop, ink(&IconPainter::Shop)},
        {Icon::kPointer, own(&IconPainter::Pointer)},
        {Icon::kPedal, [](IconPainter& p, const Rect& s, Color t) { p.Pedal(s, Ink(t), false); }},
        {Icon::kBrake, [](IconPainter& p, const Rect& s, Color t) { p.Pedal(s, Ink(t), true); }},
        {Icon::kLeft, [](IconPainter& p, const Rect& s, Color t) { p.Triangle(s, Ink(t), true); }},
        {Icon::kRight, [](IconPainter& p, const Rect& s, Color t) { p.Triangle(s, Ink(t), false); }},
        {Icon::kTilt, ink(&IconPainter::Tilt)},
        {Icon::kPaint, ink(&IconPainter::Paint)},
        {Icon::kDecal, ink(&IconPainter::Decal)},
        {Icon::kWrap, ink(&IconPainter::Wrap)},
        {Icon::kCheck, [](IconPainter& p, const Rect& s, Color t) { p.Check(s, Tinted(kGreen, t)); }},
        {Icon::kUnlocked, [](IconPainter& p, const Rect& s, Color t) { p.Unlocked(s, Tinted(kWhite, t)); }},
        {Icon::kRing, ink(&IconPainter::Choice)},
    };
    const auto found = kIcons.find(icon);
    if (found == kIcons.end()) return false;
    found->second(*this, Square(rect), tint);
    return true;
}

// The bars span 0.2 to 0.42 and 0.58 to 0.8, mirrored about the middle.
void IconPainter::Pause(const Rect& s, Color c) {
    painter_.FillRoundedRect(Part(s, 0.2f, 0.1f, 0.22f, 0.8f), s.width * 0.05f, c);
    painter_.FillRoundedRect(Part(s, 0.58f, 0.1f, 0.22f, 0.8f), s.width * 0.05f, c);
}

void IconPainter::Play(const Rect& s, Color c) {
    const Vector2 points[] = {At(s, 0.25f, 0.1f), At(s, 0.9f, 0.5f), At(s, 0.25f, 0.9f)};
    painter_.FillPolygon(points, c);
}

// The ring is a full circle; the arrowhead's tip at height 0.86 sits on its top, 0.5 + 0.36, and
// points right along it.
void IconPainter::Restart(const Rect& s, Color c) {
    painter_.Ring(s.center(), s.width * 0.36f, s.width * kStroke, c);
    const Vector2 head[] = {At(s, 0.5f, 0.98f), At(s, 0.75f, 0.86f), At(s, 0.5f, 0.7f)};
    painter_.FillPolygon(head, c);
}

// The walls reach 0.52, a little above the roof's base at 0.5, so no seam shows between them.
void IconPainter::Home(const Rect& s, Color c) {
    const Vector2 roof[] = {At(s, 0.05f, 0.5f), At(s, 0.5f, 0.92f), At(s, 0.95f, 0.5f)};
    painter_.FillPolygon(roof, c);
    painter_.FillRect(Part(s, 0.2f, 0.08f, 0.6f, 0.44f), c);
}

// Cells of 0.24 at a pitch of 0.32: the last one ends at 0.06 + 0.64 + 0.24 = 0.94, leaving the
// same 0.06 margin on both sides.
void IconPainter::Levels(const Rect& s, Color c) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter_.FillRoundedRect(Part(s, 0.06f + 0.32f * column, 0.06f + 0.32f * row, 0.24f, 0.24f),
                                     s.width * 0.04f, c);
}

// The two directions mirror each other. Pointing right, the triangle's tip lands at 0.9 of a part
// 0.8 wide, 0.72, short of the bar at 0.8; pointing left, the tip is at 0.28 and the bar ends at
// 0.2.
void IconPainter::Next(const Rect& s, Color c, bool left) {
    Triangle(Part(s, left ? 0.2f : 0, 0, 0.8f, 1), c, left);
    painter_.FillRect(Part(s, left ? 0.08f : 0.8f, 0.15f, 0.12f, 0.7f), c);
}

// The corners run anticlockwise when pointing right and clockwise when pointing left, so
// FillPolygon is given both windings. Next and Tilt pass parts that are not square, which
// stretches the triangle to fit.
void IconPainter::Triangle(const Rect& s, Color c, bool left) {
    const float tip = left ? 0.1f : 0.9f;
    const float base = left ? 0.8f : 0.2f;
    const Vector2 points[] = {At(s, tip, 0.5f), At(s, base, 0.9f), At(s, base, 0.1f)};
    painter_.FillPolygon(points, c);
}

void IconPainter::Camera(const Rect& s, Color c) {
    painter_.FillRoundedRect(Part(s, 0.05f, 0.18f, 0.9f, 0.6f), s.width * 0.1f, c);
    painter_.FillRect(Part(s, 0.32f, 0.72f, 0.36f, 0.14f), c);
    // White disc first, then a smaller one in the icon's colour, leaving a white ring 0.08 wide.
    painter_.FillCircle(At(s, 0.5f, 0.48f), s.width * 0.2f, kWhite);
    painter_.FillCircle(At(s, 0.5f, 0.48f), s.width * 0.12f, c);
}

void IconPainter::Height(const Rect& s, Color c) {
    const Vector2 up[] = {At(s, 0.5f, 0.98f), At(s, 0.8f, 0.66f), At(s, 0.2f, 0.66f)};
    const Vector2 down[] = {At(s, 0.5f, 0.02f), At(s, 0.2f, 0.34f), At(s, 0.8f, 0.34f)};
    painter_.FillPolygon(up, c);
    painter_.FillPolygon(down, c);
    // The shaft runs from 0.3 to 0.7 and so reaches 0.04 into both arrowheads, whose bases are at
    // 0.34 and 0.66.
    painter_.FillRect(Part(s, 0.44f, 0.3f, 0.12f, 0.4f), c);
}

// The glass is inset in the frame and shares its middle height: 0.25 + 0.25 and 0.34 + 0.16 are
// both 0.5. The stem below overlaps the frame by 0.02 and stops short of the glass.
void IconPainter::Mirror(const Rect& s, Color c) {
    painter_.FillRoundedRect(Part(s, 0.02f, 0.25f, 0.96f, 0.5f), s.width * 0.12f, c);
    painter_.FillRoundedRect(Part(s, 0.12f, 0.34f, 0.76f, 0.32f), s.width * 0.08f, kGlass);
    painter_.FillRect(Part(s, 0.44f, 0.05f, 0.12f, 0.22f), c);
}

void IconPainter::Respawn(const Rect& s, Color c) {
    painter_.FillCircle(At(s, 0.5f, 0.62f), s.width * 0.3f, c);
    // The base corners lie just inside the disc, so the outline has no steps: 0.12 below its
    // centre the disc is 0.275 wide to each side, and the base 0.26. Changing the radius or either
    // height means checking this again.
    const Vector2 tip[] = {At(s, 0.24f, 0.5f), At(s, 0.76f, 0.5f), At(s, 0.5f, 0.04f)};
    painter_.FillPolygon(tip, c);
    painter_.FillCircle(At(s, 0.5f, 0.62f), s.width * 0.12f, kWhite);
}

void IconPainter::Gear(const Rect& s, Color c) {
    const auto centre = s.center();
    // Eight thick spokes, 45 degrees apart. The disc drawn after them hides all but their ends, so
    // the teeth stand out by 0.46 - 0.34 = 0.12 of the side.
    for (int i = 0; i < kGearTeeth; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kGearTeeth;
        const Vector2 out{centre.x + s.width * 0.46f * std::cos(a), centre.y + s.width * 0.46f * std::sin(a)};
        painter_.Line(centre, out, s.width * 0.16f, c);
    }
    painter_.FillCircle(centre, s.width * 0.34f, c);
    painter_.FillCircle(centre, s.width * 0.13f, kWhite);
}

void IconPainter::Lock(const Rect& s, Color c) {
    const Rect body = Part(s, 0.12f, 0.05f, 0.76f, 0.55f);
    // The ring is centred on the body's top edge, at 0.6, and drawn first, so the body hides its
    // lower half and an arch remains.
    painter_.Ring({s.x + s.width / 2, body.yMax()}, s.width * 0.26f, s.width * 0.09f, c);
    painter_.FillRoundedRect(body, s.width * 0.08f, c);
    // Black at 60 percent of the icon's opacity, so the dot darkens whatever body colour was
    // passed and fades along with it.
    painter_.FillCircle(body.center(), s.width * 0.07f, {0, 0, 0, c.a * 0.6f});
}

// The gold disc leaves a rim of 0.5 - 0.4 = 0.1 of the side in the darker colour, which is used
// again for the upright mark.
void IconPainter::Coin(const Rect& s, Color tint) {
    painter_.FillCircle(s.center(), s.width / 2, Tinted(kGoldRim, tint));
    painter_.FillCircle(s.center(), s.width * 0.4f, Tinted(kGold, tint));
    painter_.FillRect(Part(s, 0.45f, 0.28f, 0.1f, 0.44f), Tinted(kGoldRim, tint));
}

// Built as five kites, one per point, because the whole outline is not convex while each kite is.
// With a side of 100 the points reach 50 from the centre and the notches 22.5.
void IconPainter::Star(const Rect& s, Color c) {
    const auto centre = s.center();
    const float outer = s.width / 2;
    const float step = 2 * kPi / kStarPoints;
    for (int i = 0; i < kStarPoints; ++i) {
        // Starts at 90 degrees so that one point stands straight up; the others follow every 72.
        const float a = kPi / 2 + step * static_cast<float>(i);
        const auto point = [&](float radius, float angle) {
            return Vector2{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        };
        // A kite's notches lie 36 degrees to either side of its point, so neighbours share an edge
        // without overlapping and a translucent star stays even.
        const Vector2 kite[] = {centre, point(outer * kStarInner, a - step / 2), point(outer, a),
                                point(outer * kStarInner, a + step / 2)};
        painter_.FillPolygon(kite, c);
    }
}

void IconPainter::Sound(const Rect& s, Color c) {
    painter_.FillRect(Part(s, 0.05f, 0.35f, 0.2f, 0.3f), c);
    // Starts at 0.2, inside the box that ends at 0.25, so the two join without a gap.
    const Vector2 cone[] = {At(s, 0.2f, 0.35f), At(s, 0.5f, 0.1f), At(s, 0.5f, 0.9f), At(s, 0.2f, 0.65f)};
    painter_.FillPolygon(cone, c);
    painter_.Line(At(s, 0.66f, 0.35f), At(s, 0.66f, 0.65f), s.width * kStroke, c);
    painter_.Line(At(s, 0.85f, 0.2f), At(s, 0.85f, 0.8f), s.width * kStroke, c);
}

void IconPainter::Music(const Rect& s, Color c) {
    painter_.FillCircle(At(s, 0.3f, 0.22f), s.width * 0.17f, c);
    painter_.FillCircle(At(s, 0.75f, 0.32f), s.width * 0.17f, c);
    // Each stem stands 0.14 to the right of its note's centre, within the radius of 0.17, so it
    // stays attached to the head.
    painter_.Line(At(s, 0.44f, 0.22f), At(s, 0.44f, 0.9f), s.width * kStroke, c);
    painter_.Line(At(s, 0.89f, 0.32f), At(s, 0.89f, 0.95f), s.width * kStroke, c);
    painter_.Line(At(s, 0.44f, 0.88f), At(s, 0.89f, 0.95f), s.width * 0.16f, c);
}

void IconPainter::Back(const Rect& s, Color c) {
    const Vector2 head[] = {At(s, 0.05f, 0.5f), At(s, 0.45f, 0.9f), At(s, 0.45f, 0.1f)};
    painter_.FillPolygon(head, c);
    // Starts at 0.4, behind the head's base at 0.45, and is centred on the tip's height: 0.38 +
    // 0.12 = 0.5.
    painter_.FillRect(Part(s, 0.4f, 0.38f, 0.52f, 0.24f), c);
}

void IconPainter::Close(const Rect& s, Color c) {
    painter_.Line(At(s, 0.15f, 0.15f), At(s, 0.85f, 0.85f), s.width * 0.16f, c);
    painter_.Line(At(s, 0.15f, 0.85f), At(s, 0.85f, 0.15f), s.width * 0.16f, c);
}

void IconPainter::Video(const Rect& s, Color c) {
    painter_.FillRoundedRect(Part(s, 0.02f, 0.18f, 0.96f, 0.64f), s.width * 0.12f, c);
    const Vector2 play[] = {At(s, 0.38f, 0.32f), At(s, 0.7f, 0.5f), At(s, 0.38f, 0.68f)};
    painter_.FillPolygon(play, kWhite);
}

void IconPainter::Bus(const Rect& s, Color tint) {
    painter_.FillRoundedRect(Part(s, 0.02f, 0.2f, 0.96f, 0.62f), s.width * 0.1f, Tinted(kBusYellow, tint));
    // Panes of 0.22 at a pitch of 0.28, which leaves 0.06 of body colour between them.
    for (int i = 0; i < 3; ++i) painter_.FillRect(Part(s, 0.1f + 0.28f * i, 0.52f, 0.22f, 0.2f), Tinted(kGlass, tint));
    // The wheels are centred on the body's lower edge at 0.2 and drawn after it, so half of each
    // hangs below.
    painter_.FillCircle(At(s, 0.25f, 0.2f), s.width * 0.11f, Tinted(kTyre, tint));
    painter_.FillCircle(At(s, 0.75f, 0.2f), s.width * 0.11f, Tinted(kTyre, tint));
}

void IconPainter::Parking(const Rect& s, Color tint) {
    painter_.FillRoundedRect(s, s.width * 0.18f, Tinted(kSkyBlue, tint));
    const Color ink = Tinted(kWhite, tint);
    painter_.Line(At(s, 0.35f, 0.18f), At(s, 0.35f, 0.82f), s.width * 0.14f, ink);
    // The ring's left side, at 0.5 - 0.16 = 0.34, falls on the upright line at 0.35, and together
    // they form a P.
    painter_.Ring(At(s, 0.5f, 0.64f), s.width * 0.16f, s.width * 0.12f, ink);
}

void IconPainter::Route(const Rect& s, Color tint) {
    const Color dot = Tinted(kWhite, tint);
    // The dots climb to the right from (0.15, 0.2); the last, at (0.69, 0.5), lies where the pin
    // is then drawn over it.
    for (int i = 0; i < 4; ++i) painter_.FillCircle(At(s, 0.15f + 0.18f * i, 0.2f + 0.1f * i), s.width * 0.05f, dot);
    painter_.FillCircle(At(s, 0.72f, 0.68f), s.width * 0.2f, Tinted(kRed, tint));
    // As in Respawn, the base fits just inside the disc: at height 0.6 the disc is 0.183 wide to
    // each side and the base 0.18.
    const Vector2 tip[] = {At(s, 0.54f, 0.6f), At(s, 0.9f, 0.6f), At(s, 0.72f, 0.3f)};
    painter_.FillPolygon(tip, Tinted(kRed, tint));
    painter_.FillCircle(At(s, 0.72f, 0.68f), s.width * 0.07f, dot);
}

void IconPainter::Road(const Rect& s, Color tint) {
    // The road narrows from 0.9 of the side at the bottom to 0.3 at the top, which gives the
    // impression of distance.
    const Vector2 road[] = {At(s, 0.05f, 0.05f), At(s, 0.95f, 0.05f), At(s, 0.65f, 0.95f), At(s, 0.35f, 0.95f)};
    painter_.FillPolygon(road, Tinted(engine::WorldPalette::kAsphalt, tint));
    for (int i = 0; i < 3; ++i) painter_.FillRect(Part(s, 0.47f, 0.1f + 0.3f * i, 0.06f, 0.16f), Tinted(kWhite, tint));
}

void IconPainter::Jam(const Rect& s, Color tint) {
    // Colours and spots are paired by index and the loop below counts to 4, so the two lists and
    // that number have to change together. The spots do not overlap, so their order does not
    // matter.
    const Color cars[] = {kRed, kBusYellow, kGreen, kSkyBlue};
    const Rect spots[] = {Part(s, 0.05f, 0.55f, 0.5f, 0.3f), Part(s, 0.62f, 0.3f, 0.3f, 0.62f),
                          Part(s, 0.05f, 0.1f, 0.3f, 0.4f), Part(s, 0.38f, 0.1f, 0.56f, 0.16f)};
    for (int i = 0; i < 4; ++i) painter_.FillRoundedRect(spots[i], s.width * 0.06f, Tinted(cars[i], tint));
}

void IconPainter::Shop(const Rect& s, Color c) {
    // Drawn first so that the body, whose top is at 0.63, hides the lower part of the ring.
    painter_.Ring(At(s, 0.5f, 0.66f), s.width * 0.2f, s.width * 0.08f, c);
    painter_.FillRoundedRect(Part(s, 0.1f, 0.05f, 0.8f, 0.58f), s.width * 0.08f, c);
}

void IconPainter::Pointer(const Rect& s, Color tint) {
    const Color c = Tinted(kBusYellow, tint);
    // Points downwards, with its tip at 0.02; the shaft starts at 0.48, just under the head's base
    // at 0.5, to close the joint.
    const Vector2 head[] = {At(s, 0.5f, 0.02f), At(s, 0.95f, 0.5f), At(s, 0.05f, 0.5f)};
    painter_.FillPolygon(head, c);
    painter_.FillRect(Part(s, 0.32f, 0.48f, 0.36f, 0.48f), c);
}

void IconPainter::Pedal(const Rect& s, Color c, bool wide) {
    const Rect plate = wide ? Part(s, 0.1f, 0.25f, 0.8f, 0.5f) : Part(s, 0.25f, 0.05f, 0.5f, 0.9f);
    painter_.FillRoundedRect(plate, s.width * 0.08f, c);
    const int ribs = 3;
    for (int i = 0; i < ribs; ++i) {
        // Places the ribs at 1/4, 2/4 and 3/4 of the plate, so the spaces between and beside them
        // are even.
        const float f = (static_cast<float>(i) + 1) / (ribs + 1);
        // Rib thickness 4 and inset 6 are in drawing units and do not scale with the icon. For a
        // side of 100 the wide plate is 80 by 50 and its ribs are 4 by 38. The plate's short side
        // is half the icon's, so a rib has a positive length only when the icon's side is above
        // 24.
        const Rect rib = wide ? Rect{plate.x + plate.width * f - 2, plate.y + 6, 4, plate.height - 12}
                              : Rect{plate.x + 6, plate.y + plate.height * f - 2, plate.width - 12, 4};
        painter_.FillRect(rib, kWhite);
    }
}

void IconPainter::Tilt(const Rect& s, Color c) {
    const auto centre = s.center();
    // 20 degrees, anticlockwise as y grows upwards.
    const float a = kPi / 9;
    // Takes fractions of the square as At does, but turns the point about the centre. The offset
    // is scaled to real lengths before turning, and the corner (0.8, 0.35) comes out at about
    // (0.83, 0.46).
    const auto turned = [&](float fx, float fy) {
        const float x = (fx - 0.5f) * s.width;
        const float y = (fy - 0.5f) * s.height;
        return Vector2{centre.x + x * std::cos(a) - y * std::sin(a), centre.y + x * std::sin(a) + y * std::cos(a)};
    };
    const Vector2 phone[] = {turned(0.2f, 0.35f), turned(0.8f, 0.35f), turned(0.8f, 0.65f), turned(0.2f, 0.65f)};
    painter_.FillPolygon(phone, c);
    // The arrows follow the turned shape: its left end has dropped, so the left arrow sits low,
    // and its right end has risen, so the right arrow sits high.
    Triangle(Part(s, 0, 0.05f, 0.25f, 0.3f), c, true);
    Triangle(Part(s, 0.75f, 0.65f, 0.25f, 0.3f), c, false);
}

// A drop of paint.
void IconPainter::Paint(const Rect& s, Color c) {
    painter_.FillCircle(At(s, 0.5f, 0.36f), s.width * 0.3f, c);
    // The tip's base corners lie just inside the disc: 0.08 above its centre the disc is 0.289
    // wide to each side and the base 0.28.
    const Vector2 tip[] = {At(s, 0.22f, 0.44f), At(s, 0.5f, 0.95f), At(s, 0.78f, 0.44f)};
    painter_.FillPolygon(tip, c);
}

// A sticker: a star on a rounded card.
void IconPainter::Decal(const Rect& s, Color c) {
    painter_.FillRoundedRect(Part(s, 0.08f, 0.08f, 0.84f, 0.84f), s.width * 0.16f, c);
    // The star's centre is at 0.48, slightly below the card's, because a star reaches further up
    // than down: 0.28 above its centre but about 0.23 below.
    Star(Part(s, 0.22f, 0.2f, 0.56f, 0.56f), kWhite);
}

// A chequered pattern.
void IconPainter::Wrap(const Rect& s, Color c) {
    constexpr int kCells = 3;
    // Three cells share 0.84 of the side, 0.28 each, which leaves a margin of 0.08 all round.
    // Those with an even row plus column are filled, giving the four corners and the middle.
    const float cell = 0.84f / kCells;
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column)
            if ((row + column) % 2 == 0)
                painter_.FillRect(Part(s, 0.08f + cell * static_cast<float>(column),
                                       0.08f + cell * static_cast<float>(row), cell, cell),
                                  c);
}

void IconPainter::Check(const Rect& s, Color c) {
    // Thicker than the common stroke: 0.11 * 1.6 = 0.176 of the side. Both lines meet at (0.4,
    // 0.2).
    const float stroke = s.width * kStroke * 1.6f;
    painter_.Line(At(s, 0.12f, 0.5f), At(s, 0.4f, 0.2f), stroke, c);
    painter_.Line(At(s, 0.4f, 0.2f), At(s, 0.9f, 0.82f), stroke, c);
}

// An empty choice, as on a radio button.
void IconPainter::Choice(const Rect& s, Color c) { painter_.Ring(s.center(), s.width * 0.4f, s.width * kStroke, c); }

// A padlock whose shackle stands open.
void IconPainter::Unlocked(const Rect& s, Color c) {
    const Rect body = Part(s, 0.12f, 0.05f, 0.76f, 0.55f);
    // Compared with Lock, the ring is smaller and moved 0.18 to the right and 0.14 up. Its lowest
    // part, around 0.74 - 0.22 = 0.52, still dips behind the body's top at 0.6, so it looks
    // attached.
    painter_.Ring({s.x + s.width * 0.68f, body.yMax() + s.height * 0.14f}, s.width * 0.22f, s.width * 0.09f, c);
    painter_.FillRoundedRect(body, s.width * 0.08f, c);
    painter_.FillCircle(body.center(), s.width * 0.07f, {0, 0, 0, c.a * 0.6f});
}

}  // namespace frontend
