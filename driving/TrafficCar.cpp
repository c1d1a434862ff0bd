/*
 * Lays a car's track ahead of it and moves the car along that track. Place must come first, as
 * Plan continues from the lane and distance it records. Plan extends the track junction by
 * junction and queues a record for each crossing, which the traffic system reads to decide who
 * waits. Advance then drops the track and junctions left behind and poses the car.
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
TrafficCar::Junction::Turn TrafficCar::TurnOf(engine::Vector3 from, engine::Vector3 to) {
    // For unit directions this is the sine of the turn: 90 degrees right gives 1, 90 left gives
    // -1, and up to 30 degrees either way counts as straight.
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

void TrafficCar::Plan(const RoadGraph& graph, float stopLineBack) {
    while (track_.end() - along_ < kPlanAhead) {
        const auto next = graph.Next(lane_);
        // A lane that leads nowhere leaves the track shorter than kPlanAhead.
        if (next.empty()) return;
        const int turnInto = next[static_cast<std::size_t>(engine::Random::Get().Range(0, static_cast<int>(next.size())))];
        const RoadGraph::Lane& here = graph.lanes()[static_cast<std::size_t>(lane_)];
        const auto connection = graph.Connect(lane_, turnInto);
        const float lineAlong = here.length - stopLineBack;
        if (lineAlong > laneAlong_) track_.Append(graph.At(lane_, lineAlong), RoadGraph::kCruiseKmh);
        const RoadGraph::Lane& there = graph.lanes()[static_cast<std::size_t>(turnInto)];
        // The track's end at this moment is recorded as the stop line; clear is filled in once the
        // way across has been laid.
        Junction crossing{here.to, lane_, TurnOf(here.direction, there.direction), here.direction, there.direction,
                          track_.end()};
        const float through = connection.arc.empty() ? RoadGraph::kCruiseKmh : RoadGraph::kTurnKmh;
        track_.Append(graph.At(lane_, connection.leave), through);
        for (const RouteStep& step : connection.arc) track_.Append(step.position, step.speedKmh);
        // The car's centre must be half a length past the core before its tail is out: with join
        // at 5 this gives max(5, 8) + 2.3 = 10.3 m.
        const float clearAlong = std::max(connection.join, kJunctionCore) + kHalfLength;
        track_.Append(graph.At(turnInto, clearAlong), through);
        crossing.clear = track_.end();
        junctions_.push_back(crossing);
        if (stopLineBack > clearAlong) track_.Append(graph.At(turnInto, stopLineBack), RoadGraph::kCruiseKmh);
        lane_ = turnInto;
        laneAlong_ = stopLineBack;
    }
}

void TrafficCar::Advance(float metres, float seconds) {
    along_ += metres;
    track_.DropBefore(along_);
    while (!junctions_.empty() && junctions_.front().clear < along_) junctions_.pop_front();
    // The standstill must be unbroken: one step at kStandstill or faster restarts the count.
    stoppedFor = speed_ < kStandstill ? stoppedFor + seconds : 0;
    const engine::Vector3 at = position();
    const engine::Quaternion facing = Facing();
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
