/*
 * Works out, frame by frame, the highest speed at which a bus may follow a fixed path while
 * keeping to speed zones, its distance from cars and the lines at junctions. The constructor turns
 * lines and zones into distances along the path; LimitKmh then finds the bus's front on the same
 * scale and returns the lowest limit that applies. The cursor, the measured acceleration and each
 * gate's progress carry over between frames, so an object serves one bus on one drive, with
 * LimitKmh called once a frame.
 */
#include "tests/support/RoadRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "driving/LaneMath.h"
#include "driving/TrafficSignal.h"
#include "driving/TrafficSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Vehicle.h"

namespace testing_support {
namespace {

using driving::LaneMath;
using engine::Vector3;

constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kNoLimit = 1e9f;
// Least dot product of two unit directions that count as the same way: about 45 degrees apart at
// most.
constexpr float kSameWay = 0.7f;
// Path metres behind and past the bus's front searched for where it is.
constexpr float kSearchBack = 20;
// Metres past a junction's line the path is looked at for the way out of it.
constexpr float kWayOutFrom = 35;
constexpr float kWayOutTo = 45;
// Speeds assumed when estimating how long the bus needs to get over a junction; they do not limit
// the bus itself.
constexpr float kTurnTopKmh = 18;
constexpr float kStraightTopKmh = 40;
constexpr float kCrawlKmh = 8;
constexpr float kStandingKmh = 0.5f;
// Seconds after the green a timed approach would reach the line: the bus is
// still short of it, rolling, when the light turns.
constexpr float kLate = 0.5f;
// Seconds of pulling away that count as a measure of it.
constexpr float kMeasuredAfter = 1;
constexpr float kSpeedJitter = 0.05f;  // m/s

// The speed in km/h from which `decel` brings the bus to rest within `metres`, from v² = 2as: 9 m
// at 2 m/s² gives 6 m/s, or 21.6 km/h. A negative distance gives 0.
float Stopping(float metres, float decel) {
    return std::sqrt(2 * decel * std::max(0.0f, metres)) * kKmhPerMetrePerSecond;
}

}  // namespace

RoadRules::RoadRules(const std::vector<AutopilotPoint>& path, const driving::CityMap& city,
                     const driving::TrafficSystem& traffic)
    : RoadRules(path, city, traffic, Options{}) {}

RoadRules::RoadRules(const std::vector<AutopilotPoint>& path, const driving::CityMap& city,
                     const driving::TrafficSystem& traffic, Options options)
    : traffic_(traffic), options_(options), pullAway_(options.pullAway) {
    // points_ and along_ grow in step, along_ holding the metres driven up to each point. Both
    // must be complete before Crossings and AddGate below read them.
    float along = 0;
    for (const AutopilotPoint& point : path) {
        if (!points_.empty()) along += LaneMath::Flat(point.position - points_.back()).Length();
        points_.push_back(LaneMath::Flat(point.position));
        along_.push_back(along);
    }
    for (const driving::StopLine& line : city.stopLines) {
        for (const float at : Crossings(line.center, line.heading, line.width)) AddGate(line, at);
    }
    // LimitKmh acts on the first gate the bus has not cleared, so the gates must be in driving
    // order. A line the path crosses twice has two gates, each with its own state.
    std::sort(gates_.begin(), gates_.end(), [](const Gate& a, const Gate& b) { return a.along < b.along; });
    for (const driving::SpeedZone& zone : city.speedZones) {
        const Vector3 entry = zone.center - LaneMath::Forward(zone.heading) * (zone.size.z / 2);
        for (const float at : Crossings(entry, zone.heading, zone.size.x))
            zones_.push_back({at, at + zone.size.z, zone.limitKmh});
    }
}

// Describes the bus's passage as a traffic car's would be, so that TrafficSystem::Conflict can
// compare the two. The turn comes from the path's direction between 35 and 45 m past the line. The
// signal is taken from a lane that leads into the same junction in about the line's direction.
void RoadRules::AddGate(const driving::StopLine& line, float at) {
    const auto& lanes = traffic_.graph().lanes();
    Gate gate;
    gate.along = at;
    gate.way.junction = line.junction;
    gate.way.lane = -1;
    gate.way.arriving = LaneMath::Forward(line.heading);
    gate.way.leaving = LaneMath::Flat(PointAt(at + kWayOutTo) - PointAt(at + kWayOutFrom)).Normalized();
    gate.way.turn = driving::TrafficCar::TurnOf(gate.way.arriving, gate.way.leaving);
    for (std::size_t lane = 0; lane < lanes.size() && line.signal; ++lane) {
        const auto& l = lanes[lane];
        if (l.to == line.junction && Vector3::Dot(l.direction, gate.way.arriving) > kSameWay)
            gate.signal = traffic_.SignalOf(static_cast<int>(lane));
    }
    gates_.push_back(gate);
}

// Distances along the path at which it crosses a line of `width` through `centre`, going the way
// of `heading`; empty when it never does.
std::vector<float> RoadRules::Crossings(Vector3 centre, float heading, float width) const {
    std::vector<float> found;
    const Vector3 way = LaneMath::Forward(heading);
    const Vector3 across = LaneMath::Right(way);
    const Vector3 c = LaneMath::Flat(centre);
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const float from = Vector3::Dot(points_[i] - c, way);
        const float to = Vector3::Dot(points_[i + 1] - c, way);
        // Signed metres before (negative) or past the line. A path point exactly on it ends one
        // crossing and does not start another, so it counts once. From -6 to 2, t is 0.75: on a
        // straight piece from 100 to 108 m the crossing is at 106.
        if (from >= 0 || to < 0) continue;
        const float t = -from / (to - from);
        const Vector3 at = Vector3::Lerp(points_[i], points_[i + 1], t);
        if (std::fabs(Vector3::Dot(at - c, across)) > width / 2 + options_.sideMargin) continue;
        if (Vector3::Dot((points_[i + 1] - points_[i]).Normalized(), way) < kSameWay) continue;
        found.push_back(along_[i] + t * (along_[i + 1] - along_[i]));
    }
    return found;
}

Vector3 RoadRules::PointAt(float along) const {
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if (along_[i + 1] < along) continue;
        const float span = along_[i + 1] - along_[i];
        return Vector3::Lerp(points_[i], points_[i + 1], span > 0 ? (along - along_[i]) / span : 0);
    }
    return points_.empty() ? Vector3{} : points_.back();
}

// The distance along the path nearest to `p`, with `aside` set to how far off the path `p` is.
// Only a window around `from` is searched, so that another leg of the path passing close by is not
// mistaken for this one. With no piece in the window, it returns `from` and an infinite `aside`.
float RoadRules::Along(Vector3 p, float from, float& aside) const {
    p = LaneMath::Flat(p);
    float best = std::numeric_limits<float>::infinity();
    float at = from;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if (along_[i + 1] < from - kSearchBack) continue;
        if (along_[i] > from + options_.lookAhead + kSearchBack) break;
        const Vector3 ab = points_[i + 1] - points_[i];
        const float length2 = Vector3::Dot(ab, ab);
        const float t = length2 > 0 ? std::clamp(Vector3::Dot(p - points_[i], ab) / length2, 0.0f, 1.0f) : 0;
        const float off = (p - (points_[i] + ab * t)).Length();
        if (off < best) {
            best = off;
            at = along_[i] + t * (along_[i + 1] - along_[i]);
        }
    }
    aside = best;
    return at;
}

float RoadRules::LimitKmh(const engine::Vehicle& bus, float seconds) {
    const auto& transform = bus.gameObject().transform();
    const Vector3 forward = LaneMath::Flat(transform.rotation() * Vector3::forward()).Normalized();
    const float half = bus.model().length / 2;
    float aside = 0;
    // The search starts from the last path point passed, and the cursor only moves forward, so the
    // bus is expected to follow the path in order.
    const float lastFront = cursor_ < along_.size() ? along_[cursor_] : 0;
    const float front = Along(transform.position() + forward * half, lastFront, aside);
    while (cursor_ + 1 < along_.size() && along_[cursor_ + 1] <= front) ++cursor_;
    const float rear = front - bus.model().length;
    const float speed = std::fabs(bus.signedSpeed()) / kKmhPerMetrePerSecond;
    Observe(speed, seconds);
    float limit = CarsLimit(front, bus.model().width / 2);
    for (const Zone& zone : zones_) {
        if (front > zone.end) continue;
        // Braking may go on until the zone's entry: for 5 m/s inside, 12 m ahead and 1 m/s² of
        // braking, sqrt(25 + 24) allows 7 m/s now. Past the entry the distance is 0 and the zone's
        // own limit, less the margin, remains.
        const float under = (zone.limitKmh - options_.limitMargin) / kKmhPerMetrePerSecond;
        const float toEntry = std::max(0.0f, zone.entry - front);
        limit = std::min(limit, std::sqrt(under * under + 2 * options_.brakingDecel * toEntry) * kKmhPerMetrePerSecond);
    }
    for (Gate& gate : gates_) {
        if (rear > gate.along + options_.clearMargin) continue;
        const float toStop = gate.along - options_.lineGap - front;
        if (!MustStop(gate, front, rear, speed, seconds)) break;
        // Held at 0 once within a line gap of the stopping point, which is also where MustStop
        // starts to count the bus as standing at a sign.
        limit = std::min(limit, toStop < options_.lineGap ? 0 : Stopping(toStop, options_.brakingDecel));
        // Timed to reach the line as the light turns green, still rolling:
        // a long bus pulling away from the line would not be over it in time.
        if (gate.signal && toStop > options_.lineGap)
            limit = std::min(limit, toStop / (gate.signal->SecondsToGreen() + kLate) * kKmhPerMetrePerSecond);
        // Later gates wait until the bus's rear has cleared this one.
        break;
    }
    return limit;
}

// The nearest car on the way ahead: its ends and middle, within the bus's
// half width and a margin of the path.
float RoadRules::CarsLimit(float front, float halfWidth) const {
    float limit = kNoLimit;
    const float reach = halfWidth + driving::TrafficCar::kHalfWidth + options_.sideMargin;
    for (const auto& car : traffic_.cars()) {
        if (!car || !car->gameObject().activeInHierarchy()) continue;
        const Vector3 centre = car->position();
        if (LaneMath::Flat(centre - PointAt(front)).Length() > options_.lookAhead) continue;
        // Rear, middle and front of the car are each placed on the path, since a crossing car may
        // have just one of them in the way. The car's own speed is not counted: it is treated as
        // standing there.
        for (const float end : {-1.0f, 0.0f, 1.0f}) {
            float aside = 0;
            const float at = Along(centre + car->heading() * (end * driving::TrafficCar::kHalfLength), front, aside);
            if (aside > reach || at < front - 1) continue;
            limit = std::min(limit, Stopping(at - front - options_.carGap, options_.brakingDecel));
        }
    }
    return limit;
}

// Decides whether the bus is to be held at this gate, and records in the gate how long it has
// stood and whether it has committed to going.
bool RoadRules::MustStop(Gate& gate, float front, float rear, float speed, float seconds) const {
    const float toStop = gate.along - options_.lineGap - front;
    // Going, it still gives way to a car gone in first until its front is
    // over the line: pulling away from a stop sign it can.
    if (gate.committed) {
        // Adding the line gap back gives the distance to the line itself. At 4 m/s with 2 m/s² of
        // hard braking the bus needs 4 m, so it gives way only while more than that is left.
        const bool canStop = speed * speed / (2 * options_.hardDecel) < toStop + options_.lineGap;
        return front < gate.along && canStop && JunctionBusy(gate);
    }
    bool stop = JunctionBusy(gate);
    if (gate.signal) {
        const bool straight = gate.way.turn == driving::TrafficCar::Junction::Turn::Straight;
        const float top = (straight ? kStraightTopKmh : kTurnTopKmh) / kKmhPerMetrePerSecond;
        // Time for the rear, not the front, to get past the line and the margin: line at 100 m,
        // rear at 85 and a margin of 2 make 17 m.
        const float needs = SecondsToClear(gate.along - rear + options_.clearMargin, speed, top);
        stop = stop || !gate.signal->IsGreen || needs > gate.signal->SecondsLeft() - options_.secondsInHand;
    } else if (!gate.stopped) {
        const bool standing = speed * kKmhPerMetrePerSecond < kStandingKmh && toStop < options_.lineGap;
        // The wait has to be unbroken, as moving resets it; once served, `stopped` stays set.
        gate.stood = standing ? gate.stood + seconds : 0;
        gate.stopped = gate.stood > options_.signWait;
        stop = stop || !gate.stopped;
    }
    const float braking = speed * speed / (2 * options_.hardDecel);
    // Too near to stop (a light changing at the last moment), it goes on;
    // going, it keeps going once at the line.
    if (stop && toStop >= braking) return true;
    // With 6 m/s and 3 m/s² braking takes 6 m, so a bus 5 m from the stopping point commits.
    if (toStop < braking + options_.lineGap) gate.committed = true;
    return false;
}

// A car crossing the bus's way has gone into the junction.
bool RoadRules::JunctionBusy(const Gate& gate) const {
    for (const auto& car : traffic_.cars()) {
        if (!car || !car->gameObject().activeInHierarchy()) continue;
        for (const auto& theirs : std::as_const(*car).junctions()) {
            if (theirs.junction != gate.way.junction || !theirs.entered || car->along() > theirs.clear) continue;
            // Cars arriving the same way as the bus are left to CarsLimit.
            if (Vector3::Dot(theirs.arriving, gate.way.arriving) > kSameWay) continue;
            if (driving::TrafficSystem::Conflict(gate.way, theirs)) return true;
        }
    }
    return false;
}

void RoadRules::Observe(float speed, float seconds) {
    // A wheel's jitter is no end of pulling away.
    const bool rising = speed > lastSpeed_ - kSpeedJitter;
    risingFor_ = rising ? risingFor_ + seconds : 0;
    gained_ = rising ? gained_ + speed - lastSpeed_ : 0;
    // Keeps the best average seen, so the estimate never drops below the option it started from:
    // 1.8 m/s gained in 1.2 s makes it at least 1.5 m/s².
    if (risingFor_ >= kMeasuredAfter) pullAway_ = std::max(pullAway_, gained_ / risingFor_);
    lastSpeed_ = speed;
}

// Seconds to cover `distance` from `speed`, pulling away up to `top` (m/s).
float RoadRules::SecondsToClear(float distance, float speed, float top) const {
    const float a = pullAway_;
    if (speed >= top) return distance / std::max(speed, 0.1f);
    // Speeding up first, then steady at `top`: from rest at 1 m/s² to 5 m/s takes 5 s and 12.5 m,
    // so 30 m take 5 + 17.5 / 5 = 8.5 s. If the distance ends before `top` is reached, the time
    // comes from d = vt + at²/2: 8 m take 4 s.
    const float rising = (top - speed) / a;
    const float covered = (speed + top) / 2 * rising;
    if (covered >= distance) return (-speed + std::sqrt(speed * speed + 2 * a * distance)) / a;
    return rising + (distance - covered) / top;
}

// Turns a level's route into a forward-only path. Speeds below the crawl are raised to it, so a
// step with speed 0 is driven at 8 km/h and does not leave the bus standing.
std::vector<AutopilotPoint> RouteOf(const driving::DrivingLevel& level) {
    std::vector<AutopilotPoint> path;
    for (const driving::RouteStep& step : level.route)
        path.push_back({step.position, false, std::max(step.speedKmh, kCrawlKmh)});
    return path;
}

}  // namespace testing_support
