/*
 * Decides whether a waiting car may pull round the bus through the other lane, and starts it on
 * its way only once every check has passed. Try measures the bus in the car's own frame, turns
 * that into a stretch of track, then tests the stretch for bends, junctions and other cars.
 * Refusals return before the car is changed, so the call can be repeated.
 */
#include "driving/TrafficPass.h"

#include <algorithm>
#include <array>
#include <limits>

#include "driving/LaneMath.h"
#include "driving/TrafficCar.h"

namespace driving {
namespace {

using engine::Vector3;

constexpr std::size_t kOutlinePoints = 128;
constexpr float kStraight = 0.999f;
constexpr float kStraightStep = 4;

bool Straight(const TrafficTrack& track, float from, float to) {
    const Vector3 way = track.DirectionAt(from);
    for (float at = from; at < to; at += kStraightStep) {
        if (Vector3::Dot(track.DirectionAt(at), way) < kStraight) return false;
    }
    // The loop can step over the end: from 0 to 10 it samples 0, 4 and 8, so 10 is tested here.
    return Vector3::Dot(track.DirectionAt(to), way) >= kStraight;
}

bool JunctionNear(const TrafficCar& car, float from, float to) {
    for (const TrafficCar::Junction& junction : car.junctions()) {
        if (junction.line - TrafficCar::kHalfLength < to + TrafficPass::kJunctionMargin && junction.clear > from)
            return true;
    }
    return false;
}

}  // namespace

bool TrafficPass::Try(TrafficCar& car, const engine::BusFootprint& bus, std::span<const engine::Ref<TrafficCar>> cars,
                      float laneWidth, float sideClearance) {
    if (car.passing()) return false;
    const Vector3 base = LaneMath::Flat(car.position());
    const Vector3 way = car.heading();
    const Vector3 left = -LaneMath::Right(way);
    // How far along the lane the bus reaches, and how far into the other lane.
    float last = -std::numeric_limits<float>::infinity();
    float mostLeft = -std::numeric_limits<float>::infinity();
    std::array<Vector3, kOutlinePoints> outline{};
    for (const auto& part : bus.parts()) {
        const std::size_t n = part.Outline(kOutlineSpacing, outline);
        for (std::size_t i = 0; i < n; ++i) {
            const Vector3 apart = outline[i] - base;
            last = std::max(last, Vector3::Dot(apart, way));
            mostLeft = std::max(mostLeft, Vector3::Dot(apart, left));
        }
    }
    if (mostLeft > laneWidth - TrafficCar::kHalfWidth - sideClearance) return false;
    const float from = car.along();
    // The bus's reach is measured along the heading but added to a track distance; the two agree
    // only because Straight then turns down bends.
    const float to = from + last + TrafficCar::kHalfLength + kPastTheBus + kTaper;
    if (to > car.track().end() || !Straight(car.track(), from, to) || JunctionNear(car, from, to)) return false;
    for (const auto& other : cars) {
        if (!other || other.get() == &car) continue;
        const Vector3 apart = LaneMath::Flat(other->position()) - base;
        const float along = Vector3::Dot(apart, way);
        const float aside = Vector3::Dot(apart, left);
        const bool otherLane = aside > laneWidth / 2 && aside < 2 * laneWidth;
        // With a way round of 30 m, a car in the other lane blocks it from one car length behind
        // to 100 m ahead, centre to centre.
        if (otherLane && along > -2 * TrafficCar::kHalfLength && along < to - from + kOncomingClear) return false;
    }
    car.Pass(from, to, laneWidth, kTaper, kPassKmh);
    return true;
}

}  // namespace driving
