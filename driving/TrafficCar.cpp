/*
 * Lays a car's track through the road graph and moves the car along it. Place must come first, as
 * it sets the lane from which Plan extends the track; Advance then uses up the track from behind.
 * Junction lines, clear points and the end of a pass are all distances on that one track, so
 * whatever changes its length must shift them too.
 */
#include "driving/TrafficCar.h"

#include <algorithm>

#include "driving/LaneMath.h"
#include "driving/RoadGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace driving {
// For unit directions the share is the sine of the turn, so 0.5 means bends beyond 30 degrees
// count as turns.
TrafficCar::Junction::Turn TrafficCar::TurnOf(engine::Vector3 from, engine::Vector3 to) {
    const float side = engine::Vector3::Dot(to, LaneMath::Right(from));
    if (side > kTurnShare) return Junction::Turn::Right;
    if (side < -kTurnShare) return Junction::Turn::Left;
    return Junction::Turn::Straight;
}

void TrafficCar::Place(const RoadGraph& graph, int lane, float along) {
    lane_ = lane;
    laneAlong_ = along;
    track_.Append(graph.At(lane, along), RoadGraph::kCruiseKmh);
    along_ = 0;
}

void TrafficCar::Plan(const RoadGraph& graph, float stopLineBack, int avoid) {
    // A way to avoid is a junction to lay now, however far the track reaches.
    while (avoid >= 0 || track_.end() - along_ < kPlanAhead) {
        auto next = graph.Next(lane_);
        // The way to avoid is dropped only if another remains, and only for the first junction
        // laid.
        if (next.size() > 1) std::erase(next, avoid);
        avoid = -1;
        if (next.empty()) return;
        const int turnInto =
            next[static_cast<std::size_t>(engine::Random::Get().Range(0, static_cast<int>(next.size())))];
        const RoadGraph::Lane& here = graph.lanes()[static_cast<std::size_t>(lane_)];
        const auto connection = graph.Connect(lane_, turnInto);
        const float lineAlong = here.length - stopLineBack;
        // Skipped when the track already reaches the line, as after Reroute, which cuts it exactly
        // there.
        if (lineAlong > laneAlong_) track_.Append(graph.At(lane_, lineAlong), RoadGraph::kCruiseKmh);
        const RoadGraph::Lane& there = graph.lanes()[static_cast<std::size_t>(turnInto)];
        Junction crossing{here.to,        lane_,           turnInto,    TurnOf(here.direction, there.direction),
                          here.direction, there.direction, track_.end()};
        const float through = connection.arc.empty() ? RoadGraph::kCruiseKmh : kTurnKmh;
        track_.Append(graph.At(lane_, connection.leave), through);
        for (const RouteStep& step : connection.arc) track_.Append(step.position, through);
        // The car's position is its middle, so half a length is added to bring its tail out too:
        // joining at 5 m gives max(5, 8) + 2.3 = 10.3 m.
        const float clearAlong = std::max(connection.join, kJunctionCore) + kHalfLength;
        track_.Append(graph.At(turnInto, clearAlong), through);
        crossing.clear = track_.end();
        junctions_.push_back(crossing);
        if (stopLineBack > clearAlong) track_.Append(graph.At(turnInto, stopLineBack), RoadGraph::kCruiseKmh);
        lane_ = turnInto;
        laneAlong_ = stopLineBack;
    }
}

void TrafficCar::Reroute(const RoadGraph& graph, float stopLineBack) {
    if (junctions_.empty() || junctions_.front().entered) return;
    // A copy, because clearing the queue below destroys the original.
    const Junction next = junctions_.front();
    track_.CutAfter(next.line);
    junctions_.clear();
    lane_ = next.lane;
    laneAlong_ = graph.lanes()[static_cast<std::size_t>(lane_)].length - stopLineBack;
    sinceReroute = 0;
    Plan(graph, stopLineBack, next.into);
}

void TrafficCar::Pass(float from, float to, float offset, float taper, float speedKmh) {
    const engine::Vector3 way = track_.DirectionAt(from);
    // Taken before the detour bends the track; for a car heading along +z this points to -x, its
    // left.
    passAside_ = engine::Vector3{-way.z, 0, way.x} * offset;
    const float longer = track_.Detour(from, to, offset, taper, speedKmh);
    for (Junction& junction : junctions_) {
        // With `to` at 60 and a detour 0.4 m longer, a line at 80 moves to 80.4, while junctions
        // before 60 stay put.
        if (junction.line < to) continue;
        junction.line += longer;
        junction.clear += longer;
    }
    passEnd_ = to + longer;
}

void TrafficCar::Advance(float metres, float seconds) {
    along_ += metres;
    if (passEnd_ > 0 && along_ > passEnd_) passEnd_ = 0;
    track_.DropBefore(along_);
    while (!junctions_.empty() && junctions_.front().clear < along_) junctions_.pop_front();
    stoppedFor = speed_ < kStandstill ? stoppedFor + seconds : 0;
    sinceReroute += seconds;
    const engine::Vector3 at = position();
    const engine::Quaternion facing = Facing();
    // Looked up again on each move until a body is found; without one the transform is posed
    // directly.
    if (!body_) body_ = gameObject().GetComponent<engine::Rigidbody>();
    if (auto* body = body_.get()) {
        body->Move(at, facing);
        return;
    }
    transform().SetPosition(at);
    transform().SetRotation(facing);
}

// The heading changes only from one stretch of track to the next.
engine::Quaternion TrafficCar::Facing() {
    const engine::Vector3 way = heading();
    if (way != facedWay_) {
        facedWay_ = way;
        facing_ = engine::Quaternion::LookRotation(way);
    }
    return facing_;
}

}  // namespace driving
