/*
 * Turns the city's roads into one-way lanes, finds the shortest chain of lanes between two points
 * and lays it out as route steps with speeds. Drive runs the whole chain: Path picks the lanes,
 * TurnBetween says where each is left and the next joined, Straight and Arc append the steps, and
 * a last backward pass lowers speeds. Connect offers a single junction crossing by the same turn
 * rules. The lanes are set in the constructor and only read afterwards.
 */
#include "driving/RoadGraph.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "driving/CityGenerator.h"
#include "driving/LaneMath.h"

namespace driving {
namespace {

using engine::Vector3;

constexpr float kLaneOffset = CityGenerator::kLaneWidth / 2;
// The cosine of 60 degrees: directions closer than that count as the same, which leaves slack for
// roads that are not quite square to each other.
constexpr float kTurnDot = 0.5f;
constexpr float kMinStraight = 0.5f;
constexpr float kQuarterTurn = 90;

}  // namespace

RoadGraph::RoadGraph(const CityMap& city) {
    for (const CityRoad& road : city.roads) {
        const Vector3 a = city.junctions[static_cast<std::size_t>(road.from)];
        const Vector3 b = city.junctions[static_cast<std::size_t>(road.to)];
        const Vector3 d = (b - a).Normalized();
        const float length = Vector3::Distance(a, b);
        // Each lane lies to the right of its own direction. For a road along +z, Right gives +x,
        // so this lane runs at +kLaneOffset in x and the one back at -kLaneOffset.
        lanes_.push_back({road.from, road.to, a + LaneMath::Right(d) * kLaneOffset, d, length});
        lanes_.push_back({road.to, road.from, b + LaneMath::Right(-d) * kLaneOffset, -d, length});
    }
}

std::vector<int> RoadGraph::Next(int lane) const {
    const Lane& here = lanes_[static_cast<std::size_t>(lane)];
    std::vector<int> next;
    for (std::size_t i = 0; i < lanes_.size(); ++i)
        if (lanes_[i].from == here.to && lanes_[i].to != here.from) next.push_back(static_cast<int>(i));
    return next;
}

Vector3 RoadGraph::At(int lane, float along) const {
    const Lane& l = lanes_[static_cast<std::size_t>(lane)];
    return l.start + l.direction * along;
}

std::vector<int> RoadGraph::Path(int from, int to, bool sameLaneAhead) const {
    if (from == to && sameLaneAhead) return {from};
    // Breadth-first search, with -1 for a lane not yet reached. The start lane is left unmarked so
    // that a way round the block can come back to it.
    std::vector<int> parent(lanes_.size(), -1);
    std::deque<int> open;
    for (int next : Next(from)) {
        parent[static_cast<std::size_t>(next)] = from;
        open.push_back(next);
    }
    while (!open.empty()) {
        const int lane = open.front();
        open.pop_front();
        if (lane == to) break;
        for (int next : Next(lane)) {
            if (parent[static_cast<std::size_t>(next)] != -1) continue;
            parent[static_cast<std::size_t>(next)] = lane;
            open.push_back(next);
        }
    }
    std::vector<int> path{to};
    // The size test forces one step back when from equals to; otherwise a loop would end as a
    // single lane. A target never reached gives an empty path.
    while (path.back() != from || path.size() == 1) {
        const int up = parent[static_cast<std::size_t>(path.back())];
        if (up == -1) return {};
        path.push_back(up);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

int RoadGraph::Legs(int fromLane, float fromAlong, int toLane, float toAlong) const {
    const auto path = Path(fromLane, toLane, toAlong > fromAlong);
    // A target behind on the same lane means a loop: round a square block the path is five lanes,
    // so 4 legs. No path gives -1.
    return static_cast<int>(path.size()) - 1;
}

RoadGraph::Turn RoadGraph::TurnBetween(int a, int b) const {
    const Lane& in = lanes_[static_cast<std::size_t>(a)];
    const Lane& out = lanes_[static_cast<std::size_t>(b)];
    if (Vector3::Dot(in.direction, out.direction) > kTurnDot) return {in.length, 0, 0};
    const bool right = Vector3::Dot(out.direction, LaneMath::Right(in.direction)) > kTurnDot;
    // The two lane centres cross kLaneOffset before the junction's centre on a right turn and the
    // same distance beyond it on a left one; the arc starts and ends one radius from that
    // crossing. With an offset of 2 and a radius of 6, a right turn leaves at length - 8 and joins
    // at 8, a left turn leaves at length - 4 and joins at 4.
    if (right)
        return {in.length - kLaneOffset - CityGenerator::kRightTurnRadius,
                kLaneOffset + CityGenerator::kRightTurnRadius, CityGenerator::kRightTurnRadius};
    return {in.length + kLaneOffset - CityGenerator::kLeftTurnRadius, CityGenerator::kLeftTurnRadius - kLaneOffset,
            CityGenerator::kLeftTurnRadius};
}

RoadGraph::Connection RoadGraph::Connect(int a, int b) const {
    const Turn turn = TurnBetween(a, b);
    Connection connection{turn.leave, turn.join, {}};
    if (turn.radius > 0) Arc(a, b, turn, connection.arc);
    return connection;
}

void RoadGraph::Straight(int lane, float from, float to, float cruise, std::vector<RouteStep>& route) const {
    if (to - from < kMinStraight) return;
    // Equal steps of at most kStepLength, the last exactly at the end: 20 m makes three of about
    // 6.67 m. The starting point itself is not added.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kStepLength)));
    for (int s = 1; s <= steps; ++s)
        route.push_back({At(lane, from + (to - from) * static_cast<float>(s) / static_cast<float>(steps)), cruise, -1});
}

void RoadGraph::Arc(int a, int b, const Turn& turn, std::vector<RouteStep>& route) const {
    const Vector3 d1 = lanes_[static_cast<std::size_t>(a)].direction;
    const Vector3 d2 = lanes_[static_cast<std::size_t>(b)].direction;
    // The new direction points to the inner side for left and right turns alike, so one formula
    // serves both. Angle 0 would be the leaving point, which is skipped; 10 to 90 degrees gives
    // nine points, the last at the joining point.
    const Vector3 centre = At(a, turn.leave) + d2 * turn.radius;
    for (float angle = kArcStepDegrees; angle <= kQuarterTurn + 0.01f; angle += kArcStepDegrees) {
        const float rad = angle / LaneMath::kDegrees;
        route.push_back(
            {centre - d2 * (turn.radius * std::cos(rad)) + d1 * (turn.radius * std::sin(rad)), kTurnKmh, -1});
    }
}

void RoadGraph::Drive(int fromLane, float fromAlong, int toLane, float toAlong, int point, bool stopping,
                      std::vector<RouteStep>& route) const {
    const std::size_t first = route.size();
    const auto path = Path(fromLane, toLane, toAlong > fromAlong);
    float along = fromAlong;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool last = i + 1 == path.size();
        const Turn turn = last ? Turn{toAlong, 0, 0} : TurnBetween(path[i], path[i + 1]);
        Straight(path[i], along, last ? toAlong : turn.leave, kCruiseKmh, route);
        if (!last && turn.radius > 0) Arc(path[i], path[i + 1], turn, route);
        along = turn.join;
    }
    // Keeps the next line from marking a step of an earlier drive, or reading an empty route, when
    // nothing was added.
    if (route.size() == first) route.push_back({At(toLane, toAlong), kApproachKmh, -1});
    route.back().point = point;
    // Slow down before every turn and, when stopping, before the target.
    std::vector<bool> arc;
    // Turn steps are recognised by their speed alone, so kTurnKmh must differ from the cruise and
    // approach speeds.
    for (std::size_t k = first; k < route.size(); ++k) arc.push_back(route[k].speedKmh == kTurnKmh);
    float ahead = 0;
    float turnAhead = kTurnApproach + 1;
    // Going backwards lets the distances to the target and to the next turn add up in one pass.
    // With steps 8 m apart, those 0, 8, 16 and 24 m before a stop get 15 km/h and the one at 32 m
    // keeps its speed; near both a turn and a stop, the lower speed wins.
    for (std::size_t k = route.size(); k-- > first;) {
        RouteStep& step = route[k];
        if (k + 1 < route.size()) {
            const float gap = Vector3::Distance(step.position, route[k + 1].position);
            ahead += gap;
            turnAhead += gap;
        }
        if (arc[k - first]) turnAhead = 0;
        if (turnAhead <= kTurnApproach) step.speedKmh = std::min(step.speedKmh, kTurnKmh);
        if (stopping && ahead <= kStopApproach) step.speedKmh = std::min(step.speedKmh, kApproachKmh);
    }
}

}  // namespace driving
