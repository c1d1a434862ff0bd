/*
 * Keeps a car's way as a polyline whose points carry a distance that grows along it, and answers
 * questions by that distance. Append and the edits (DropBefore, CutAfter, Detour) keep the
 * distances rising, and the readers rely on that order to walk from one segment to the next.
 * Lengths are measured on the ground plane, so height is carried in the positions but does not
 * count. A point's speed belongs to the segment that ends at it.
 */
#include "driving/TrafficTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace driving {
namespace {

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

// The ground-plane box of segment ab: a position farther than some offset
// from it lies farther than that from the segment too.
TrafficTrack::Extent SegmentBox(engine::Vector3 a, engine::Vector3 b) {
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.z, b.z), std::max(a.z, b.z)};
}

}  // namespace

void TrafficTrack::Append(engine::Vector3 position, float speedKmh) {
    // The first point starts at 0. A point less than a millimetre on is dropped, so segments keep
    // a usable length to divide by.
    const float distance = points_.empty() ? 0 : end() + Flat(position - last()).Length();
    if (!points_.empty() && distance - end() < 1e-3f) return;
    points_.push_back({position, speedKmh, distance});
}

void TrafficTrack::DropBefore(float distance) {
    while (points_.size() > 2 && points_[1].distance < distance) points_.pop_front();
}

void TrafficTrack::CutAfter(float distance) {
    if (distance >= end()) return;
    // Read before popping, while the segment that holds the cut still exists. With points at 0, 10
    // and 20, a cut at 14 pops 20 and adds a point at 14 with the speed of 20.
    const Point last{At(distance), SpeedAt(distance), distance};
    while (points_.size() > 1 && points_.back().distance >= distance) points_.pop_back();
    if (distance - end() >= 1e-3f) points_.push_back(last);
}

// Needs a track that already has points. On a straight stretch from 10 to 30 with offset 3 and
// taper 4, each taper becomes 5 metres long, so the track grows by 2.
float TrafficTrack::Detour(float from, float to, float offset, float taper, float speedKmh) {
    const float oldEnd = end();
    const engine::Vector3 way = DirectionAt(from);
    const engine::Vector3 left{-way.z, 0, way.x};
    const float slowest = std::min(speedKmh, SpeedAt(from));
    // Worked out on the old track, before the swap below empties it. The speed along the detour is
    // never raised above the one allowed at its start.
    const Point bends[] = {{At(from), SpeedAt(from)},
                           {At(from + taper) + left * offset, slowest},
                           {At(to - taper) + left * offset, slowest},
                           {At(to), slowest}};
    std::deque<Point> old;
    old.swap(points_);
    // Append measures distances afresh from 0. Old points inside the stretch are left out, the
    // bends taking their place.
    for (const Point& p : old) {
        if (p.distance < from) Append(p.position, p.speedKmh);
    }
    for (const Point& bend : bends) Append(bend.position, bend.speedKmh);
    for (const Point& p : old) {
        if (p.distance > to) Append(p.position, p.speedKmh);
    }
    // The first point keeps its distance: the car's place on the track stays.
    const float shift = old.front().distance;
    for (Point& p : points_) p.distance += shift;
    return end() - oldEnd;
}

// A distance exactly on a point belongs to the segment ending there: with points at 0, 10 and 20,
// 10 gives 0 and 10.5 gives 1. Distances off either end give the first or last segment. Callers
// must check that there are two points before using index + 1.
std::size_t TrafficTrack::Segment(float distance) const {
    std::size_t i = 0;
    while (i + 2 < points_.size() && points_[i + 1].distance < distance) ++i;
    return i;
}

engine::Vector3 TrafficTrack::At(float distance) const {
    if (points_.size() < 2) return points_.empty() ? engine::Vector3{} : points_.front().position;
    const std::size_t i = Segment(distance);
    const Point& a = points_[i];
    const Point& b = points_[i + 1];
    const float span = b.distance - a.distance;
    const float t = span > 0 ? std::clamp((distance - a.distance) / span, 0.0f, 1.0f) : 1;
    return engine::Vector3::Lerp(a.position, b.position, t);
}

engine::Vector3 TrafficTrack::DirectionAt(float distance) const {
    if (points_.size() < 2) return engine::Vector3::forward();
    const std::size_t i = Segment(distance);
    return Flat(points_[i + 1].position - points_[i].position).Normalized();
}

float TrafficTrack::SpeedAt(float distance) const {
    if (points_.size() < 2) return 0;
    return points_[Segment(distance) + 1].speedKmh;
}

// The index only moves forward, so `step` must not be negative.
void TrafficTrack::SpeedsAlong(float from, float step, std::span<float> speeds) const {
    if (points_.size() < 2) return std::fill(speeds.begin(), speeds.end(), 0.0f);
    std::size_t i = Segment(from);
    for (std::size_t k = 0; k < speeds.size(); ++k) {
        const float distance = from + static_cast<float>(k) * step;
        while (i + 2 < points_.size() && points_[i + 1].distance < distance) ++i;
        speeds[k] = points_[i + 1].speedKmh;
    }
}

// Segments are taken whole, so the nearest point can lie a little before `from` or past the reach.
TrafficTrack::Projection TrafficTrack::Project(engine::Vector3 position, float from, float reach, float within) const {
    Projection best{from, std::numeric_limits<float>::max()};
    float bestSquared = std::numeric_limits<float>::infinity();
    for (std::size_t i = Segment(from); i + 1 < points_.size() && points_[i].distance <= from + reach; ++i) {
        const Point& a = points_[i];
        const Point& b = points_[i + 1];
        const float length = b.distance - a.distance;
        if (length <= 0 || !SegmentBox(a.position, b.position).Within(position, within)) continue;
        const engine::Vector3 ab = Flat(b.position - a.position);
        // Dot over squared length is the fraction along the segment. From (0, 0, 0) to (0, 0, 10),
        // position (3, 5, 4) gives 40 / 100 = 0.4, so 4 metres along and 3 off.
        const float t = std::clamp(engine::Vector3::Dot(Flat(position - a.position), ab) / (length * length), 0.0f,
                                   1.0f);
        const engine::Vector3 off = Flat(position - (a.position + ab * t));
        const float squared = engine::Vector3::Dot(off, off);
        // Roots keep the order of their squares: only a nearer point is worth a root.
        if (squared >= bestSquared) continue;
        const float offset = std::sqrt(squared);
        if (offset < best.offset) {
            best = {a.distance + length * t, offset};
            bestSquared = squared;
        }
    }
    return best;
}

TrafficTrack::Extent TrafficTrack::Stretch(float from, float reach) const {
    Extent extent;
    const auto take = [&extent](engine::Vector3 p) {
        extent.minX = std::min(extent.minX, p.x);
        extent.maxX = std::max(extent.maxX, p.x);
        extent.minZ = std::min(extent.minZ, p.z);
        extent.maxZ = std::max(extent.maxZ, p.z);
    };
    // The same walk as in Project; the two must change together, or the box could miss track that
    // Project measures.
    for (std::size_t i = Segment(from); i + 1 < points_.size() && points_[i].distance <= from + reach; ++i) {
        take(points_[i].position);
        take(points_[i + 1].position);
    }
    return extent;
}

// An extent that took no points has its minimum above its maximum, so it fails here for a finite
// margin.
bool TrafficTrack::Extent::Within(engine::Vector3 position, float margin) const {
    return position.x >= minX - margin && position.x <= maxX + margin && position.z >= minZ - margin &&
           position.z <= maxZ + margin;
}

}  // namespace driving
