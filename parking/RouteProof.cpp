/*
 * Turns a level's drawn route into the path one bus's rear axle follows, and answers the geometric
 * questions asked about that path. RouteFor shifts the start, the waits for platforms and the end
 * to suit the bus's size, Sweep cuts the result into closely spaced poses, and JointAngles runs
 * over those samples in order to trail an articulated rear section. Body and RearBody turn a pose
 * into a box, which the overlap tests compare as outlines seen from above, with heights handled
 * separately. Nothing is kept between calls; Check hands the whole verdict to LevelProof.
 */
#include "parking/RouteProof.h"

#include <algorithm>
#include <cmath>

#include "engine/vehicle/ArticulationJoint.h"
#include "parking/LevelProof.h"
#include "parking/Outline.h"
#include "parking/ProofTolerance.h"

namespace parking {
namespace {

constexpr float kPositionStep = 0.25f;
constexpr float kAngleStep = 2.0f;

// Height is dropped first, so a climb gives the same direction as level ground. Points that
// coincide on the plan give a zero vector instead of a division by zero.
engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d = to - from;
    d.y = 0;
    return d.Length() > 0 ? d.Normalized() : d;
}

// Moves the rear axle along the step into point `i` so that the bus's
// leading bumper stops at the middle of `pad`.
void StopAt(std::vector<RoutePoint>& route, std::size_t i, const LevelBox& pad, const BusEnvelope& bus,
            std::size_t through) {
    // The step into point i decides which bumper leads, so i must be at least 1.
    const bool reverse = RouteProof::Reverses(route, i - 1);
    const engine::Vector3 d = FlatDirection(route[i - 1].position, route[i].position);
    engine::Vector3 toPad = pad.center - route[i].position;
    toPad.y = 0;
    // How far the axle must still travel along the step. With the pad 10 ahead of point i and a
    // lead of 7, the shift is 3; a pad only 5 ahead gives -2 and pulls the point back.
    const float shift = engine::Vector3::Dot(toPad, d) - bus.Lead(reverse);
    // Points i to `through` move by the same amount. For a ride that covers both its ends, so the
    // offset between them still equals the platform's.
    for (std::size_t j = i; j <= through; ++j) route[j].position += d * shift;
}

// The pad that sets `platform` moving.
const LevelTrigger* ActionPad(const ParkingLevel& level, const std::string& platform) {
    // The first matching pad in the level's order wins; null when no action pad names this
    // platform.
    for (const LevelTrigger& t : level.triggers)
        if (IsAction(t.trigger) && t.platform == platform) return &t;
    return nullptr;
}

}  // namespace

std::vector<RoutePoint> RouteProof::RouteFor(const ParkingLevel& level, const BusEnvelope& bus) {
    std::vector<RoutePoint> route = level.route;
    // A route without a single step has no direction to shift along and is returned as it stands.
    if (route.size() < 2) return route;
    // The bus's middle stands on the spawn point, its rear axle behind it.
    route.front().position -= Axis::Forward(level.startYaw).Flat() * bus.middleAhead;
    // Where the bus waits for a platform, and at the end, its leading bumper
    // is what meets the pad: a shorter bus drives further.
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        // Rides are looked up on the level's own points, not the shifted ones: a shifted axle may
        // lie outside the platform's outline, and the ride would no longer be recognised.
        const auto ride = RideOf(level, level.route[i], level.route[i + 1]);
        if (!ride) continue;
        if (const LevelTrigger* pad = ActionPad(level, level.platforms[*ride].name))
            StopAt(route, i, pad->box, bus, i + 1);
    }
    // A finish without depth counts as none, and the route then keeps its drawn end. Otherwise
    // only the last point moves.
    if (level.finish.size.z > 0) StopAt(route, route.size() - 1, level.finish, bus, route.size() - 1);
    return route;
}

// The finer of the two limits sets the step count. A move of 1 with a turn of 15 degrees needs 4
// steps for distance and 8 for angle, so it gets 8. At least one step is taken, which keeps the
// division below valid when two points coincide.
std::vector<SweepSample> RouteProof::Sweep(const std::vector<RoutePoint>& route) {
    std::vector<SweepSample> samples;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const RoutePoint& a = route[i];
        const RoutePoint& b = route[i + 1];
        const float turn = AngleDifference(a.heading, b.heading);
        const float distance = engine::Vector3::Distance(a.position, b.position);
        const int steps = std::max({1, static_cast<int>(std::ceil(distance / kPositionStep)),
                                    static_cast<int>(std::ceil(std::fabs(turn) / kAngleStep))});
        // The segment's end is left out because the next segment starts with it; the last point of
        // the route is added once after the loop.
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            // The heading grows from a's by the signed turn, so a sample's heading can run past a
            // full circle's range instead of swinging back the long way.
            samples.push_back({{engine::Vector3::Lerp(a.position, b.position, t), a.heading + turn * t}, i});
        }
    }
    if (!route.empty()) samples.push_back({route.back(), route.size() - 1});
    return samples;
}

// The pose marks the rear axle at floor height, while a box is held by its centre. With length 12
// and rear overhang 3, the centre lies 3 ahead of the axle.
LevelBox RouteProof::Body(const RoutePoint& pose, const BusEnvelope& bus) {
    const Axis f = Axis::Forward(pose.heading);
    const engine::Vector3 centre = pose.position + f.Flat() * (bus.length / 2 - bus.rearOverhang);
    return {{centre.x, pose.position.y + bus.height / 2, centre.z},
            {bus.width, bus.height, bus.length},
            pose.heading,
            "bus"};
}

// The rear section hangs from the joint behind the axle, not from the axle itself. A front heading
// of 90 with 20 degrees at the joint gives a rear heading of 70, and the box's centre lies half
// its length behind the joint on that heading.
LevelBox RouteProof::RearBody(const RoutePoint& pose, float jointAngle, const BusEnvelope& bus) {
    const engine::Vector3 joint = pose.position - Axis::Forward(pose.heading).Flat() * bus.articulation.jointBehindAxle;
    const float heading = pose.heading - jointAngle;
    const engine::Vector3 centre = joint - Axis::Forward(heading).Flat() * (bus.rearLength / 2);
    return {{centre.x, pose.position.y + bus.height / 2, centre.z},
            {bus.width, bus.height, bus.rearLength},
            heading,
            "bus"};
}

// Each angle builds on the one before, so the samples must be in driving order and their segments
// must index this same route.
std::vector<float> RouteProof::JointAngles(const ParkingLevel& level, const std::vector<RoutePoint>& route,
                                           const std::vector<SweepSample>& samples, const BusEnvelope& bus) {
    std::vector<float> angles(samples.size(), 0.0f);
    if (!bus.articulated()) return angles;
    std::vector<bool> rides(route.size(), false);
    for (std::size_t i = 0; i + 1 < route.size(); ++i) rides[i] = RideOf(level, route[i], route[i + 1]).has_value();
    const engine::ArticulationJoint joint(bus.articulation);
    for (std::size_t k = 1; k < samples.size(); ++k) {
        angles[k] = angles[k - 1];
        // The move from sample k - 1 to k belongs to the segment of k - 1. On a ride both sections
        // are carried together, so the angle stays as it was.
        if (rides[samples[k - 1].segment]) continue;
        const RoutePoint& a = samples[k - 1].pose;
        const RoutePoint& b = samples[k].pose;
        const engine::Vector3 d = b.position - a.position;
        const float flat = std::hypot(d.x, d.z);
        // Distance is signed against the heading, so reversing reaches the joint as a negative
        // length. Height is ignored.
        const float distance = Axis::Forward(a.heading).Dot(d.x, d.z) < 0 ? -flat : flat;
        angles[k] = joint.Follow(angles[k - 1], distance, AngleDifference(a.heading, b.heading));
    }
    return angles;
}

bool RouteProof::OverlapsFromAbove(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box) {
    return Overlap(Body(pose, bus), box);
}

// Boxes that merely share an edge have a gap of 0 and don't overlap.
bool RouteProof::Overlap(const LevelBox& a, const LevelBox& b) { return Gap(a, b) < 0; }

float RouteProof::Gap(const LevelBox& a, const LevelBox& b) { return Outline::Gap(Outline::Of(a), Outline::Of(b)); }

// The box must rise above the floor by more than the tolerance and begin below the roof. What the
// bus stands on, with its top at floor height, is therefore no hit.
bool RouteProof::Touches(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box) {
    const float floor = pose.position.y;
    return Top(box) > floor + kHeightTolerance && Bottom(box) < floor + bus.height && OverlapsFromAbove(pose, bus, box);
}

// Over a tilted slab the height is measured straight up, so half the thickness is divided by the
// cosine. With pitch 45, thickness 0.2 and a point 2 further along, the surface is about 0.14 + 2
// = 2.14 above the box's centre.
std::optional<float> RouteProof::SurfaceAt(const LevelBox& box, float pitch, float x, float z, float tolerance) {
    const Outline outline = Outline::Of(box, pitch);
    if (!outline.Contains(x, z, tolerance)) return std::nullopt;
    const float p = pitch / kDegrees;
    const float along = outline.along.Dot(x - outline.cx, z - outline.cz);
    return box.center.y + box.size.y / 2 / std::cos(p) + along * std::tan(p);
}

// A ride isn't marked in the route; it is recognised by its geometry. The step must match the
// platform's offset and turn, and must start inside its outline at the height of its top. Tilted
// platforms never match, and the lowest index wins if several do.
std::optional<std::size_t> RouteProof::RideOf(const ParkingLevel& level, const RoutePoint& a, const RoutePoint& b) {
    for (std::size_t p = 0; p < level.platforms.size(); ++p) {
        const LevelPlatform& platform = level.platforms[p];
        if (platform.pitch != 0 || !NearPoint(b.position - a.position, platform.endOffset)) continue;
        if (std::fabs(AngleDifference(a.heading, b.heading) - platform.endYaw) > kPoseTolerance) continue;
        if (!Outline::Of(platform.box).Contains(a.position.x, a.position.z)) continue;
        if (Near(Top(platform.box), a.position.y)) return p;
    }
    return std::nullopt;
}

LevelBox RouteProof::EndPose(const LevelPlatform& platform) {
    LevelBox box = platform.box;
    box.center += platform.endOffset;
    box.yaw += platform.endYaw;
    return box;
}

std::string RouteProof::Check(const ParkingLevel& level, const BusEnvelope& bus) {
    return LevelProof(level, bus).Run();
}

// Needs a point at i + 1. The straight line between the points is compared with the heading at the
// start; a step that is exactly sideways or has no length on the plan counts as forwards.
bool RouteProof::Reverses(const std::vector<RoutePoint>& route, std::size_t i) {
    const engine::Vector3 d = route[i + 1].position - route[i].position;
    return Axis::Forward(route[i].heading).Dot(d.x, d.z) < 0;
}

bool RouteProof::EndsReversing(const std::vector<RoutePoint>& route) {
    // The size test comes first because size() - 2 is unsigned and would wrap on a shorter route.
    return route.size() >= 2 && Reverses(route, route.size() - 2);
}

}  // namespace parking
