/*
 * Furnishes a level whose route is already laid. The constructor sweeps the bus along that route
 * once, and Hurdle tests each obstacle against the stored sweep, so the route must be final before
 * a draft is made. Row, Gate and Bay work out places and directions and hand them to Hurdle. Deck
 * and LotWalls add walls without that test, sizing them from what the sweep and the placed boxes
 * cover. LotWalls belongs last, since it encloses only what is there when it runs.
 */
#include "parking/LevelDraft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace parking {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kPushStep = 0.1f;
constexpr int kMaxPushSteps = 600;
constexpr int kSettleSteps = 4;
constexpr float kFinishDepth = 0.6f;
constexpr float kBayHeight = 2.0f;
constexpr float kBayBackGap = 0.3f;
constexpr float kDeckEdge = 3.0f;
constexpr float kWallThickness = 0.5f;
constexpr float kWallHeight = 1.2f;

// Heading 0 points along +z and 90 along +x; Right(0) is +x and Right(90) is -z.
engine::Vector3 Forward(float heading) { return {std::sin(heading / kDegrees), 0, std::cos(heading / kDegrees)}; }

engine::Vector3 Right(float heading) { return {std::cos(heading / kDegrees), 0, -std::sin(heading / kDegrees)}; }

float Radius(engine::Vector3 size) { return std::hypot(size.x, size.z) / 2; }

// The four corners of a rectangle seen from above.
std::array<engine::Vector3, 4> Corners(engine::Vector3 center, float yaw, float width, float length) {
    const engine::Vector3 a = Right(yaw) * (width / 2);
    const engine::Vector3 b = Forward(yaw) * (length / 2);
    return {center + a + b, center + a - b, center - a + b, center - a - b};
}

// Extents of points in a frame turned to `yaw`: across (x) and along (z).
struct Extent {
    // The limits start inside out, so the first point added sets all four; an Extent without
    // points must not reach Block.
    float minAcross = std::numeric_limits<float>::max();
    float maxAcross = std::numeric_limits<float>::lowest();
    float minAlong = std::numeric_limits<float>::max();
    float maxAlong = std::numeric_limits<float>::lowest();

    void Add(engine::Vector3 p, engine::Vector3 origin, float yaw) {
        const engine::Vector3 d = p - origin;
        const float across = engine::Vector3::Dot(d, Right(yaw));
        const float along = engine::Vector3::Dot(d, Forward(yaw));
        minAcross = std::min(minAcross, across);
        maxAcross = std::max(maxAcross, across);
        minAlong = std::min(minAlong, along);
        maxAlong = std::max(maxAlong, along);
    }
    void AddBox(const LevelBox& box, engine::Vector3 origin, float yaw) {
        for (engine::Vector3 c : Corners(box.center, box.yaw, box.size.x, box.size.z)) Add(c, origin, yaw);
    }
};

LevelBox Block(engine::Vector3 origin, float yaw, const Extent& e, float bottom, float height, const char* kind) {
    // The middle is found in the turned frame: from -2 to 6 across gives a box 8 m wide centred 2
    // m to the right of origin. Heights are absolute and ignore origin.y.
    const engine::Vector3 mid = origin + Right(yaw) * ((e.minAcross + e.maxAcross) / 2) +
                                Forward(yaw) * ((e.minAlong + e.maxAlong) / 2);
    return {
        {mid.x, bottom + height / 2, mid.z}, {e.maxAcross - e.minAcross, height, e.maxAlong - e.minAlong}, yaw, kind};
}

}  // namespace

LevelDraft::LevelDraft(ParkingLevel& level, BusEnvelope bus)
    : level_(level), bus_(bus), sweep_(RouteProof::Sweep(RouteProof::RouteFor(level, bus))) {}

std::array<engine::Vector3, 4> LevelDraft::BodyCorners(const SweepSample& s) const {
    const LevelBox body = RouteProof::Body(s.pose, bus_);
    return Corners(body.center, body.yaw, body.size.x, body.size.z);
}

bool LevelDraft::Clear(const LevelBox& box) const {
    // Two footprints whose centres lie further apart than their half diagonals together cannot
    // meet, so Touches runs only for nearby samples.
    const float reach = Radius(box.size) + std::hypot(bus_.width, bus_.length) / 2;
    return std::none_of(sweep_.begin(), sweep_.end(), [&](const SweepSample& s) {
        const engine::Vector3 d = RouteProof::Body(s.pose, bus_).center - box.center;
        return std::hypot(d.x, d.z) < reach && RouteProof::Touches(s.pose, bus_, box);
    });
}

void LevelDraft::Hurdle(const ObstacleKind& kind, engine::Vector3 center, float yaw, engine::Vector3 away) {
    LevelBox box{{center.x, center.y + kind.size.y / 2, center.z}, kind.size, yaw, kind.name};
    for (int step = 0; step < kMaxPushSteps; ++step) {
        if (Clear(box)) {
            level_.hurdles.push_back(Settled(box, away, step > 0));
            return;
        }
        // away must have length 1 for a push to measure 0.1 m. If no try is clear, the level gets
        // no obstacle.
        box.center += away * kPushStep;
    }
}

// Halves the last push until the box sits within a few millimetres of the
// sweep, so the room left is the room the level was made with.
LevelBox LevelDraft::Settled(LevelBox clear, engine::Vector3 away, bool pushed) const {
    if (!pushed) return clear;
    float back = kPushStep;
    // The tries go 5, 2.5, 1.25 and 0.625 cm back. If the first clear place is 0.30 m out and the
    // limit 0.23 m, the box goes to 0.25, stays, then goes to 0.2375 and 0.23125.
    for (int i = 0; i < kSettleSteps; ++i) {
        back /= 2;
        LevelBox nearer = clear;
        nearer.center -= away * back;
        if (Clear(nearer)) clear = nearer;
    }
    return clear;
}

void LevelDraft::Row(const ObstacleKind& kind, std::size_t from, std::size_t to, float side, float offset,
                     float spacing) {
    // Distance from the current route point to the next obstacle, carried over between steps so
    // the spacing ignores route points. With 4 m steps and 3 m spacing, obstacles fall at 0 and 3
    // m, then 2 m into the second step. spacing must be above 0 or the inner loop never ends.
    float due = 0;
    for (std::size_t i = from; i + 1 < to && i + 1 < level_.route.size(); ++i) {
        const RoutePoint& a = level_.route[i];
        const RoutePoint& b = level_.route[i + 1];
        const float length = engine::Vector3::Distance(a.position, b.position);
        for (; due <= length; due += spacing) {
            const engine::Vector3 at = engine::Vector3::Lerp(a.position, b.position, due / length);
            const engine::Vector3 away = Right(a.heading) * side;
            Hurdle(kind, at + away * (offset + kind.size.x / 2), a.heading, away);
        }
        due -= length;
    }
}

void LevelDraft::Gate(const ObstacleKind& kind, std::size_t at, float gap) {
    const RoutePoint& pose = level_.route[at];
    // The obstacle is turned 90 degrees, so its length lies across the route: a 2.5 m barrier at a
    // 4 m gap starts 3.25 m from the middle. Each side is pushed on its own, so the gap can end up
    // wider.
    const float half = kind.size.z / 2;
    for (float side : {-1.0f, 1.0f}) {
        const engine::Vector3 away = Right(pose.heading) * side;
        Hurdle(kind, pose.position + away * (gap / 2 + half), pose.heading + 90, away);
    }
}

void LevelDraft::Bay(float slack, const ObstacleKind& flank) {
    const RoutePoint& end = level_.route.back();
    // Needs two route points. The last move, not the heading, gives the inward direction, since a
    // reversing bus moves against its heading.
    const engine::Vector3 before = level_.route[level_.route.size() - 2].position;
    engine::Vector3 motion = end.position - before;
    motion.y = 0;
    motion = motion.Normalized();
    const bool reverse = RouteProof::EndsReversing(level_.route);
    // The bus's leading bumper stops in the middle of the finish trigger,
    // which fills the bay's inner end: the bay is long enough that the whole
    // bus is in it when the bumper first touches the trigger.
    const engine::Vector3 face = end.position + motion * bus_.Lead(reverse);
    const float width = bus_.width + slack;
    // For a 12 m bus and 1 m slack this is 13.6 m, from 0.3 m past the stopped bumper to 13.3 m
    // before it.
    const float length = bus_.length + slack + kFinishDepth;
    const engine::Vector3 inner = face + motion * (kFinishDepth / 2);
    const engine::Vector3 middle = inner - motion * (length / 2);
    const engine::Vector3 raised{0, kBayHeight / 2, 0};
    level_.finish = {face + raised, {bus_.width, kBayHeight, kFinishDepth}, end.heading, ""};
    level_.bay = {middle + raised, {width, kBayHeight, length}, end.heading, ""};
    const engine::Vector3 along = Forward(end.heading);
    // Puts the outer ends of the two flanks level with the bay's ends; clamped at 0 for a flank
    // longer than the bay.
    const float spread = std::max(0.0f, length - flank.size.z) / 2;
    for (float side : {-1.0f, 1.0f}) {
        const engine::Vector3 away = Right(end.heading) * side;
        for (float place : {-spread, spread})
            Hurdle(flank, middle + away * ((width + flank.size.x) / 2) + along * place, end.heading, away);
    }
    // Rounded up so the back is fully closed: a 3.1 m width takes two 2.5 m barriers, laid from
    // the left edge with the surplus over the right one.
    const int pieces = static_cast<int>(std::ceil(width / kBarrier.size.z));
    const engine::Vector3 back = inner + motion * (kBayBackGap + kBarrier.size.x / 2);
    for (int p = 0; p < pieces; ++p) {
        const float across = (static_cast<float>(p) + 0.5f) * kBarrier.size.z - width / 2;
        Hurdle(kBarrier, back + Right(end.heading) * across, end.heading + 90, motion);
    }
}

void LevelDraft::Deck(std::size_t from, std::size_t to, float height, float begin, std::optional<float> end) {
    const RoutePoint& origin = level_.route[from];
    Extent e;
    for (const SweepSample& s : sweep_)
        if (s.segment >= from && s.segment < to)
            for (engine::Vector3 c : BodyCorners(s)) e.Add(c, origin.position, origin.heading);
    e.minAcross -= kDeckEdge;
    e.maxAcross += kDeckEdge;
    e.minAlong = begin;
    e.maxAlong = end.value_or(e.maxAlong + kDeckEdge);
    level_.walls.push_back(Block(origin.position, origin.heading, e, 0, height, "deck"));
}

void LevelDraft::LotWalls(float yaw, float margin) {
    const engine::Vector3 origin = level_.start;
    Extent e;
    for (const SweepSample& s : sweep_)
        for (engine::Vector3 c : BodyCorners(s)) e.Add(c, origin, yaw);
    for (const LevelBox& box : level_.hurdles) e.AddBox(box, origin, yaw);
    e.AddBox(level_.bay, origin, yaw);
    for (const LevelBox& box : level_.walls) e.AddBox(box, origin, yaw);
    for (const LevelBlocker& blocker : level_.blockers) e.AddBox(blocker.box, origin, yaw);
    // Both the resting and the end pose count, so a moving platform stays inside the walls at
    // either end.
    for (const LevelPlatform& platform : level_.platforms) {
        e.AddBox(platform.box, origin, yaw);
        e.AddBox(RouteProof::EndPose(platform), origin, yaw);
    }
    e.minAcross -= margin;
    e.maxAcross += margin;
    e.minAlong -= margin;
    e.maxAlong += margin;
    const float t = kWallThickness;
    // The two side walls run past the corners by their thickness and the end walls fit between
    // them, so the corners close without overlap.
    const std::array<Extent, 4> sides{
        Extent{e.minAcross - t, e.minAcross, e.minAlong - t, e.maxAlong + t},
        Extent{e.maxAcross, e.maxAcross + t, e.minAlong - t, e.maxAlong + t},
        Extent{e.minAcross, e.maxAcross, e.minAlong - t, e.minAlong},
        Extent{e.minAcross, e.maxAcross, e.maxAlong, e.maxAlong + t},
    };
    for (const Extent& side : sides) level_.walls.push_back(Block(origin, yaw, side, 0, kWallHeight, "wall"));
}

}  // namespace parking
