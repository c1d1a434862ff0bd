#include "parking/RouteProof.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/vehicle/ArticulationJoint.h"

namespace parking {
namespace {

constexpr float kPositionStep = 0.25f;
constexpr float kAngleStep = 2.0f;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// Rounding in the level file is to the centimetre and hundredth of a degree.
constexpr float kHeightTolerance = 0.06f;
constexpr float kPoseTolerance = 0.06f;
constexpr float kTinyStep = 0.02f;
constexpr float kMaxSlipDegrees = 2.0f;
constexpr float kCurvatureSlack = 1.02f;
// The highest step a wheel rolls up without a ramp.
constexpr float kWheelStep = 0.2f;
// A tyre's contact patch seen from above, and how far over it a box still
// meets the wheel rather than the body.
constexpr float kTyreWidth = 0.35f;
constexpr float kTyreContact = 0.6f;
constexpr float kWheelReach = 1.0f;
// How often the underside is compared with a ramp under it.
constexpr float kUndersideStep = 0.5f;
// How far a braking bus may still roll after a pad took its controls.
constexpr float kCoastRoom = 1.5f;
constexpr float kBayTolerance = 0.05f;
constexpr int kControls = 4;

struct Axis {
    float x;
    float z;
};

// A rectangle seen from above: centre, unit axes and half extents.
struct Outline {
    float cx;
    float cz;
    Axis across;
    Axis along;
    float halfAcross;
    float halfAlong;
};

Axis Forward(float headingDegrees) {
    const float rad = headingDegrees / kDegrees;
    return {std::sin(rad), std::cos(rad)};
}

Axis Right(float headingDegrees) {
    const float rad = headingDegrees / kDegrees;
    return {std::cos(rad), -std::sin(rad)};
}

engine::Vector3 Flat(Axis a) { return {a.x, 0, a.z}; }

float Dot(Axis a, float x, float z) { return a.x * x + a.z * z; }

Outline BoxOutline(const LevelBox& box, float pitch) {
    const float horizontal = box.size.z * std::cos(pitch / kDegrees);
    return {box.center.x, box.center.z, Right(box.yaw), Forward(box.yaw), box.size.x / 2, horizontal / 2};
}

Outline FlatOutline(const LevelBox& box) { return BoxOutline(box, 0); }

float Reach(const Outline& o, Axis axis) {
    return o.halfAcross * std::fabs(Dot(axis, o.across.x, o.across.z)) +
           o.halfAlong * std::fabs(Dot(axis, o.along.x, o.along.z));
}

// Separating-axis gap: the widest separation of the two rectangles'
// projections on their four edge directions (negative when they overlap).
float SeparatingGap(const Outline& a, const Outline& b) {
    const std::array<Axis, 4> axes{a.across, a.along, b.across, b.along};
    const float dx = b.cx - a.cx;
    const float dz = b.cz - a.cz;
    float gap = std::numeric_limits<float>::lowest();
    for (Axis axis : axes) gap = std::max(gap, std::fabs(Dot(axis, dx, dz)) - Reach(a, axis) - Reach(b, axis));
    return gap;
}

bool Inside(const Outline& o, float x, float z, float tolerance = 0) {
    const float dx = x - o.cx;
    const float dz = z - o.cz;
    return std::fabs(Dot(o.across, dx, dz)) <= o.halfAcross + tolerance &&
           std::fabs(Dot(o.along, dx, dz)) <= o.halfAlong + tolerance;
}

std::array<engine::Vector3, 4> Corners(const Outline& o) {
    const engine::Vector3 c{o.cx, 0, o.cz};
    const engine::Vector3 a = Flat(o.across) * o.halfAcross;
    const engine::Vector3 b = Flat(o.along) * o.halfAlong;
    return {c + a + b, c + a - b, c - a + b, c - a - b};
}

float AngleDifference(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

float Bottom(const LevelBox& box) { return box.center.y - box.size.y / 2; }
float Top(const LevelBox& box) { return box.center.y + box.size.y / 2; }

bool IsAction(int trigger) { return trigger >= 0 && trigger < kControls; }

bool Near(float a, float b) { return std::fabs(a - b) <= kHeightTolerance; }

bool NearPoint(engine::Vector3 a, engine::Vector3 b) { return (a - b).Length() <= kPoseTolerance; }

engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d = to - from;
    d.y = 0;
    return d.Length() > 0 ? d.Normalized() : d;
}

// Moves the rear axle along the step into point `i` so that the bus's
// leading bumper stops at the middle of `pad`.
void StopAt(std::vector<RoutePoint>& route, std::size_t i, const LevelBox& pad, const BusEnvelope& bus,
            std::size_t through) {
    const bool reverse = RouteProof::Reverses(route, i - 1);
    const engine::Vector3 d = FlatDirection(route[i - 1].position, route[i].position);
    engine::Vector3 toPad = pad.center - route[i].position;
    toPad.y = 0;
    const float shift = engine::Vector3::Dot(toPad, d) - bus.Lead(reverse);
    for (std::size_t j = i; j <= through; ++j) route[j].position += d * shift;
}

// The body as a box standing level at `pose`, its floor on the ground under the rear axle.
LevelBox BodyBox(const RoutePoint& pose, const BusEnvelope& bus) {
    const Axis f = Forward(pose.heading);
    const engine::Vector3 centre = pose.position + Flat(f) * (bus.length / 2 - bus.rearOverhang);
    return {{centre.x, pose.position.y + bus.height / 2, centre.z}, {bus.width, bus.height, bus.length}, pose.heading,
            "bus"};
}

// The rear section as a box standing level, from the joint back along its own heading.
LevelBox RearBox(const RoutePoint& pose, float jointAngle, const BusEnvelope& bus) {
    const engine::Vector3 joint = pose.position - Flat(Forward(pose.heading)) * bus.articulation.jointBehindAxle;
    const float heading = pose.heading - jointAngle;
    const engine::Vector3 centre = joint - Flat(Forward(heading)) * (bus.rearLength / 2);
    return {{centre.x, pose.position.y + bus.height / 2, centre.z}, {bus.width, bus.height, bus.rearLength}, heading,
            "bus"};
}

// What the route's triggers change, as sample indices: the first sample at
// which the bus's body reaches each pad.
struct Timeline {
    const ParkingLevel& level;
    std::vector<std::size_t> reached;  // per trigger; the sample count when never

    bool Before(std::size_t trigger, std::size_t sample) const { return reached[trigger] < sample; }

    bool BlockerStands(const LevelBlocker& blocker, std::size_t sample) const {
        bool stands = blocker.active;
        for (std::size_t t = 0; t < level.triggers.size(); ++t) {
            const LevelTrigger& trigger = level.triggers[t];
            if (!Before(t, sample)) continue;
            if (IsAction(trigger.trigger) && trigger.blocker == blocker.name) stands = false;
            if (trigger.trigger == kControls && trigger.blocker1 == blocker.name) stands = true;
        }
        return stands;
    }

    bool Moved(const LevelPlatform& platform, std::size_t sample) const {
        for (std::size_t t = 0; t < level.triggers.size(); ++t) {
            const LevelTrigger& trigger = level.triggers[t];
            if (IsAction(trigger.trigger) && trigger.platform == platform.name && Before(t, sample)) return true;
        }
        return false;
    }
};

// The sweep, the triggers' timeline and which route steps ride a platform.
class Proof {
public:
    Proof(const ParkingLevel& level, const BusEnvelope& bus)
        : level_(level),
          bus_(bus),
          route_(RouteProof::RouteFor(level, bus)),
          samples_(RouteProof::Sweep(route_)),
          timeline_{level, {}},
          joint_(RouteProof::JointAngles(level, route_, samples_, bus)) {
        firstSample_.assign(route_.size(), samples_.size());
        for (std::size_t k = samples_.size(); k-- > 0;) firstSample_[samples_[k].segment] = k;
    }

    std::string Run() {
        std::string problem = Names();
        if (!problem.empty()) return problem;
        for (const LevelTrigger& trigger : level_.triggers) timeline_.reached.push_back(FirstReach(trigger.box));
        problem = Rides();
        if (problem.empty()) problem = Motion();
        if (problem.empty()) problem = Controls();
        for (std::size_t k = 0; k < samples_.size() && problem.empty(); ++k) problem = Clear(k);
        if (problem.empty()) problem = Finish();
        return problem;
    }

private:
    static constexpr int kNoRide = -1;

    // The bus's outlines at sample k: its body, and an articulated bus's rear section.
    std::vector<LevelBox> Bodies(std::size_t k) const {
        const RoutePoint& pose = samples_[k].pose;
        std::vector<LevelBox> bodies{BodyBox(pose, bus_)};
        if (bus_.articulated()) bodies.push_back(RearBox(pose, joint_[k], bus_));
        return bodies;
    }

    // Pads answer the bus's front section only; the finish any part of it.
    bool Reaches(std::size_t k, const LevelBox& box, bool anyPart = false) const {
        const float floor = samples_[k].pose.position.y;
        if (Bottom(box) >= floor + bus_.height || Top(box) <= floor + bus_.floor) return false;
        const auto bodies = Bodies(k);
        const auto last = anyPart ? bodies.end() : bodies.begin() + 1;
        return std::any_of(bodies.begin(), last, [&](const LevelBox& body) { return RouteProof::Overlap(body, box); });
    }

    std::size_t FirstReach(const LevelBox& pad) const {
        for (std::size_t k = 0; k < samples_.size(); ++k)
            if (Reaches(k, pad)) return k;
        return samples_.size();
    }

    std::string Where(std::size_t k) const {
        const engine::Vector3 p = samples_[k].pose.position;
        return " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
    }

    bool HasPlatform(const std::string& name) const {
        return std::any_of(level_.platforms.begin(), level_.platforms.end(),
                           [&](const LevelPlatform& p) { return p.name == name; });
    }
    bool HasBlocker(const std::string& name) const {
        return name.empty() || std::any_of(level_.blockers.begin(), level_.blockers.end(),
                                           [&](const LevelBlocker& b) { return b.name == name; });
    }

    std::string Names() const {
        if (level_.route.size() < 2) return "route has fewer than two points";
        if (!NearPoint(level_.route.front().position, level_.start) ||
            std::fabs(AngleDifference(level_.route.front().heading, level_.startYaw)) > kPoseTolerance)
            return "route does not begin at the start";
        for (const LevelTrigger& trigger : level_.triggers) {
            const bool needsPlatform = trigger.trigger != kControls;
            if (needsPlatform && !HasPlatform(trigger.platform)) return "trigger names no platform";
            if (!HasBlocker(trigger.blocker) || !HasBlocker(trigger.blocker1)) return "trigger names a missing blocker";
        }
        return {};
    }

    bool Supports(const LevelBox& box, float pitch, engine::Vector3 at) const {
        const std::optional<float> top = RouteProof::SurfaceAt(box, pitch, at.x, at.z);
        return top && Near(*top, at.y);
    }

    // The platform that carries the bus from route point i to i + 1, if any.
    int RideOf(std::size_t i) const {
        const auto ride = RouteProof::RideOf(level_, route_[i], route_[i + 1]);
        return ride ? static_cast<int>(*ride) : kNoRide;
    }

    std::string Rides() {
        ride_.assign(route_.size(), kNoRide);
        for (std::size_t i = 0; i + 1 < route_.size(); ++i) {
            ride_[i] = RideOf(i);
            if (ride_[i] == kNoRide) continue;
            const LevelPlatform& platform = level_.platforms[static_cast<std::size_t>(ride_[i])];
            if (!timeline_.Moved(platform, firstSample_[i] + 1))
                return "the bus rides " + platform.name + " before its trigger";
        }
        return {};
    }

    std::string Step(std::size_t i) const {
        const RoutePoint& a = route_[i];
        const RoutePoint& b = route_[i + 1];
        const engine::Vector3 d = b.position - a.position;
        const float flat = std::hypot(d.x, d.z);
        const float turn = AngleDifference(a.heading, b.heading);
        const std::string at = " after route point " + std::to_string(i);
        if (flat < kTinyStep) return "the bus turns or climbs on the spot" + at;
        if (std::fabs(turn) / kDegrees / flat > kCurvatureSlack / bus_.minTurnRadius) return "turn too tight" + at;
        const Axis mean = Forward(a.heading + turn / 2);
        const float slip = std::fabs(mean.x * d.z - mean.z * d.x) / flat;
        if (slip > std::sin(kMaxSlipDegrees / kDegrees)) return "the bus slides sideways" + at;
        if (std::fabs(d.y) / flat > std::tan(bus_.maxGrade / kDegrees)) return "slope too steep for the bus" + at;
        return {};
    }

    std::string Motion() const {
        for (std::size_t i = 0; i + 1 < route_.size(); ++i) {
            if (ride_[i] != kNoRide) continue;
            std::string problem = Step(i);
            if (!problem.empty()) return problem;
        }
        return {};
    }

    bool Rides(std::size_t k) const { return ride_[samples_[k].segment] != kNoRide; }

    // A pad that takes the controls must give them back without the bus
    // having to drive: where it stands after braking, or where a platform
    // carries it.
    std::string Controls() const {
        bool hidden = false;
        float rolled = 0;
        for (std::size_t k = 0; k < samples_.size(); ++k) {
            for (std::size_t t = 0; t < level_.triggers.size(); ++t) {
                if (timeline_.reached[t] != k) continue;
                if (IsAction(level_.triggers[t].trigger)) {
                    hidden = true;
                    rolled = 0;
                }
            }
            for (std::size_t t = 0; t < level_.triggers.size(); ++t)
                if (timeline_.reached[t] == k && level_.triggers[t].trigger == kControls) hidden = false;
            if (!hidden || k + 1 == samples_.size() || Rides(k)) continue;
            rolled += engine::Vector3::Distance(samples_[k].pose.position, samples_[k + 1].pose.position);
            if (rolled > kCoastRoom) return "the controls stay hidden where the bus must drive on" + Where(k);
        }
        return hidden ? "the controls never come back" : "";
    }

    LevelBox PoseOf(const LevelPlatform& platform, std::size_t k) const {
        return timeline_.Moved(platform, k) ? RouteProof::EndPose(platform) : platform.box;
    }

    // The highest surface under (x, z) no higher than `ceiling`.
    std::optional<float> SurfaceUnder(engine::Vector3 at, float ceiling, std::size_t k) const {
        std::optional<float> best;
        auto consider = [&](std::optional<float> top) {
            if (top && *top <= ceiling && (!best || *top > *best)) best = top;
        };
        consider(0.0f);
        // A tyre bridges the seam the file's rounding leaves between a deck and a lift.
        for (const LevelBox& wall : level_.walls) consider(RouteProof::SurfaceAt(wall, 0, at.x, at.z, kPoseTolerance));
        // A platform set moving still holds the bus until it starts the ride.
        for (const LevelPlatform& p : level_.platforms) {
            consider(RouteProof::SurfaceAt(PoseOf(p, k), p.pitch, at.x, at.z, kPoseTolerance));
            if (timeline_.Moved(p, k)) consider(RouteProof::SurfaceAt(p.box, p.pitch, at.x, at.z, kPoseTolerance));
        }
        return best;
    }

    // The body's underside at `along` metres ahead of the rear axle.
    struct Tilt {
        float rear;   // underside over the rear axle
        float slope;  // rise per metre forwards
        float At(float along) const { return rear + slope * along; }
    };

    // How far ahead of the rear axle, along the body, the outline's corners reach.
    static std::pair<float, float> AlongSpan(const RoutePoint& pose, const Outline& outline) {
        const Axis f = Forward(pose.heading);
        float from = std::numeric_limits<float>::max();
        float to = std::numeric_limits<float>::lowest();
        for (engine::Vector3 c : Corners(outline)) {
            const float along = Dot(f, c.x - pose.position.x, c.z - pose.position.z);
            from = std::min(from, along);
            to = std::max(to, along);
        }
        return {from, to};
    }

    // Whether a part of the bus (its body or rear section, which tilts with
    // it), tilted as the axles stand, touches `box`.
    bool BodyTouches(const RoutePoint& pose, const Tilt& tilt, const LevelBox& part, const LevelBox& box) const {
        const Outline body = FlatOutline(part);
        const Outline other = FlatOutline(box);
        if (SeparatingGap(body, other) >= 0) return false;
        const auto [bodyFrom, bodyTo] = AlongSpan(pose, body);
        auto [from, to] = AlongSpan(pose, other);
        from = std::clamp(from, bodyFrom, bodyTo);
        to = std::clamp(to, bodyFrom, bodyTo);
        const float low = std::min(tilt.At(from), tilt.At(to));
        const float roof = std::max(tilt.At(from), tilt.At(to)) + bus_.height - bus_.floor;
        return Top(box) > low + kHeightTolerance && Bottom(box) < roof;
    }

    // Whether a wheel at `at` standing at `height` runs into `box`.
    static bool WheelTouches(engine::Vector3 at, float heading, float length, float height, const LevelBox& box) {
        const LevelBox tyre{{at.x, height, at.z}, {kTyreWidth, 0, length}, heading, ""};
        return Top(box) > height + kHeightTolerance && Bottom(box) < height + kWheelReach &&
               SeparatingGap(FlatOutline(tyre), FlatOutline(box)) < 0;
    }

    std::string WheelsClear(std::size_t k, float frontHeight, const LevelBox& box) const {
        const RoutePoint& pose = samples_[k].pose;
        const Axis f = Forward(pose.heading);
        const Axis r = Right(pose.heading);
        const float rearHeading = pose.heading - joint_[k];
        const engine::Vector3 trailing = pose.position - Flat(f) * bus_.articulation.jointBehindAxle -
                                         Flat(Forward(rearHeading)) * bus_.articulation.rearAxleBehindJoint;
        for (float side : {-1.0f, 1.0f}) {
            const engine::Vector3 rear = pose.position + Flat(r) * (side * bus_.track / 2);
            const engine::Vector3 front = rear + Flat(f) * bus_.wheelbase;
            bool touches = WheelTouches(rear, pose.heading, bus_.rearWheelSpan, pose.position.y, box) ||
                           WheelTouches(front, pose.heading, kTyreContact, frontHeight, box);
            if (bus_.articulated())
                touches = touches || WheelTouches(trailing + Flat(Right(rearHeading)) * (side * bus_.track / 2), rearHeading,
                                                  kTyreContact, pose.position.y, box);
            if (touches) return "a wheel runs onto a " + (box.kind.empty() ? std::string("box") : box.kind);
        }
        return {};
    }

    // Anything the body touches stops the bus; a wheel only fails the level on a hurdle.
    std::string Obstacle(std::size_t k, const Tilt& tilt, float frontHeight, const LevelBox& box,
                         const std::string& name, bool hurdle = false) const {
        const RoutePoint& pose = samples_[k].pose;
        const auto parts = Bodies(k);
        for (std::size_t p = 0; p < parts.size(); ++p)
            if (BodyTouches(pose, tilt, parts[p], box)) return (p > 0 ? "its rear section touches " : "touches ") + name + Where(k);
        if (!hurdle) return {};
        const std::string wheel = WheelsClear(k, frontHeight, box);
        return wheel.empty() ? wheel : wheel + Where(k);
    }

    // Whether a ramp under the body rises into its underside: the approach,
    // departure and breakover angles of the bus.
    std::string Underside(std::size_t k, const Tilt& tilt) const {
        const RoutePoint& pose = samples_[k].pose;
        const Axis f = Forward(pose.heading);
        for (const LevelPlatform& p : level_.platforms) {
            if (p.pitch == 0) continue;
            const LevelBox ramp = PoseOf(p, k);
            for (const LevelBox& part : Bodies(k)) {
                const Outline o = FlatOutline(part);
                const engine::Vector3 back = engine::Vector3{o.cx, 0, o.cz} - Flat(o.along) * o.halfAlong;
                for (float along = 0; along <= 2 * o.halfAlong; along += kUndersideStep)
                    for (float across : {-o.halfAcross, 0.0f, o.halfAcross}) {
                        const engine::Vector3 at = back + Flat(o.along) * along + Flat(o.across) * across;
                        const std::optional<float> top = RouteProof::SurfaceAt(ramp, p.pitch, at.x, at.z);
                        const float height = tilt.At(Dot(f, at.x - pose.position.x, at.z - pose.position.z));
                        if (top && *top > height + kHeightTolerance) return "the body scrapes " + p.name + Where(k);
                    }
            }
        }
        return {};
    }

    bool RearSupported(std::size_t k) const {
        const engine::Vector3 at = samples_[k].pose.position;
        const std::optional<float> top = SurfaceUnder(at, at.y + kHeightTolerance, k);
        return top && Near(*top, at.y);
    }

    std::string Clear(std::size_t k) const {
        const RoutePoint& pose = samples_[k].pose;
        const int ride = ride_[samples_[k].segment];
        const float rear = pose.position.y;
        float front = rear;
        if (ride == kNoRide) {
            if (!RearSupported(k)) return "nothing under the bus" + Where(k);
            const engine::Vector3 axle = pose.position + Flat(Forward(pose.heading)) * bus_.wheelbase;
            const float climb = bus_.wheelbase * std::tan(bus_.maxGrade / kDegrees) + kWheelStep;
            front = SurfaceUnder(axle, rear + climb, k).value_or(rear);
        }
        if (std::fabs(front - rear) > bus_.wheelbase * std::tan(bus_.maxGrade / kDegrees))
            return "too steep for the bus" + Where(k);
        const Tilt tilt{rear + bus_.floor, (front - rear) / bus_.wheelbase};
        std::string problem;
        for (const LevelBox& hurdle : level_.hurdles)
            if (problem.empty()) problem = Obstacle(k, tilt, front, hurdle, "a " + hurdle.kind, true);
        for (const LevelBox& wall : level_.walls)
            if (problem.empty()) problem = Obstacle(k, tilt, front, wall, "a " + wall.kind);
        for (const LevelBlocker& blocker : level_.blockers)
            if (problem.empty() && timeline_.BlockerStands(blocker, k))
                problem = Obstacle(k, tilt, front, blocker.box, "blocker " + blocker.name);
        for (std::size_t p = 0; p < level_.platforms.size() && problem.empty(); ++p) {
            const LevelPlatform& platform = level_.platforms[p];
            if (platform.pitch != 0 || static_cast<int>(p) == ride) continue;
            problem = Obstacle(k, tilt, front, PoseOf(platform, k), platform.name);
        }
        if (problem.empty()) problem = Underside(k, tilt);
        return problem;
    }

    LevelBox Bay() const { return level_.bay.size.x > 0 ? level_.bay : level_.finish; }

    std::string Finish() const {
        for (std::size_t k = 0; k < samples_.size(); ++k) {
            if (!Reaches(k, level_.finish, true)) continue;
            const Outline bay = FlatOutline(Bay());
            for (const LevelBox& part : Bodies(k))
                for (engine::Vector3 c : Corners(FlatOutline(part)))
                    if (!Inside(bay, c.x, c.z, kBayTolerance))
                        return "the bus touches the finish outside its bay" + Where(k);
            return {};
        }
        return "the route never reaches the finish";
    }

    const ParkingLevel& level_;
    const BusEnvelope& bus_;
    std::vector<RoutePoint> route_;
    std::vector<SweepSample> samples_;
    Timeline timeline_;
    std::vector<float> joint_;
    std::vector<std::size_t> firstSample_;
    std::vector<int> ride_;
};

// The pad that sets `platform` moving.
const LevelTrigger* ActionPad(const ParkingLevel& level, const std::string& platform) {
    for (const LevelTrigger& t : level.triggers)
        if (IsAction(t.trigger) && t.platform == platform) return &t;
    return nullptr;
}

}  // namespace

std::vector<RoutePoint> RouteProof::RouteFor(const ParkingLevel& level, const BusEnvelope& bus) {
    std::vector<RoutePoint> route = level.route;
    if (route.size() < 2) return route;
    // The bus's middle stands on the spawn point, its rear axle behind it.
    route.front().position -= Flat(Forward(level.startYaw)) * bus.middleAhead;
    // Where the bus waits for a platform, and at the end, its leading bumper
    // is what meets the pad: a shorter bus drives further.
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        const auto ride = RideOf(level, level.route[i], level.route[i + 1]);
        if (!ride) continue;
        if (const LevelTrigger* pad = ActionPad(level, level.platforms[*ride].name)) StopAt(route, i, pad->box, bus, i + 1);
    }
    if (level.finish.size.z > 0) StopAt(route, route.size() - 1, level.finish, bus, route.size() - 1);
    return route;
}

std::vector<SweepSample> RouteProof::Sweep(const std::vector<RoutePoint>& route) {
    std::vector<SweepSample> samples;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const RoutePoint& a = route[i];
        const RoutePoint& b = route[i + 1];
        const float turn = AngleDifference(a.heading, b.heading);
        const float distance = engine::Vector3::Distance(a.position, b.position);
        const int steps = std::max({1, static_cast<int>(std::ceil(distance / kPositionStep)),
                                    static_cast<int>(std::ceil(std::fabs(turn) / kAngleStep))});
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            samples.push_back({{engine::Vector3::Lerp(a.position, b.position, t), a.heading + turn * t}, i});
        }
    }
    if (!route.empty()) samples.push_back({route.back(), route.size() - 1});
    return samples;
}

LevelBox RouteProof::Body(const RoutePoint& pose, const BusEnvelope& bus) { return BodyBox(pose, bus); }

LevelBox RouteProof::RearBody(const RoutePoint& pose, float jointAngle, const BusEnvelope& bus) {
    return RearBox(pose, jointAngle, bus);
}

std::vector<float> RouteProof::JointAngles(const ParkingLevel& level, const std::vector<RoutePoint>& route,
                                           const std::vector<SweepSample>& samples, const BusEnvelope& bus) {
    std::vector<float> angles(samples.size(), 0.0f);
    if (!bus.articulated()) return angles;
    std::vector<bool> rides(route.size(), false);
    for (std::size_t i = 0; i + 1 < route.size(); ++i) rides[i] = RideOf(level, route[i], route[i + 1]).has_value();
    const engine::ArticulationJoint joint(bus.articulation);
    for (std::size_t k = 1; k < samples.size(); ++k) {
        angles[k] = angles[k - 1];
        if (rides[samples[k - 1].segment]) continue;
        const RoutePoint& a = samples[k - 1].pose;
        const RoutePoint& b = samples[k].pose;
        const engine::Vector3 d = b.position - a.position;
        const float flat = std::hypot(d.x, d.z);
        const float distance = Dot(Forward(a.heading), d.x, d.z) < 0 ? -flat : flat;
        angles[k] = joint.Follow(angles[k - 1], distance, AngleDifference(a.heading, b.heading));
    }
    return angles;
}

bool RouteProof::OverlapsFromAbove(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box) {
    return Overlap(BodyBox(pose, bus), box);
}

bool RouteProof::Overlap(const LevelBox& a, const LevelBox& b) { return Gap(a, b) < 0; }

float RouteProof::Gap(const LevelBox& a, const LevelBox& b) { return SeparatingGap(FlatOutline(a), FlatOutline(b)); }

bool RouteProof::Touches(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box) {
    const float floor = pose.position.y;
    return Top(box) > floor + kHeightTolerance && Bottom(box) < floor + bus.height &&
           OverlapsFromAbove(pose, bus, box);
}

std::optional<float> RouteProof::SurfaceAt(const LevelBox& box, float pitch, float x, float z, float tolerance) {
    const Outline outline = BoxOutline(box, pitch);
    if (!Inside(outline, x, z, tolerance)) return std::nullopt;
    const float p = pitch / kDegrees;
    const float along = Dot(outline.along, x - outline.cx, z - outline.cz);
    return box.center.y + box.size.y / 2 / std::cos(p) + along * std::tan(p);
}

std::optional<std::size_t> RouteProof::RideOf(const ParkingLevel& level, const RoutePoint& a, const RoutePoint& b) {
    for (std::size_t p = 0; p < level.platforms.size(); ++p) {
        const LevelPlatform& platform = level.platforms[p];
        if (platform.pitch != 0 || !NearPoint(b.position - a.position, platform.endOffset)) continue;
        if (std::fabs(AngleDifference(a.heading, b.heading) - platform.endYaw) > kPoseTolerance) continue;
        if (!Inside(FlatOutline(platform.box), a.position.x, a.position.z)) continue;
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

std::string RouteProof::Check(const ParkingLevel& level, const BusEnvelope& bus) { return Proof(level, bus).Run(); }

bool RouteProof::Reverses(const std::vector<RoutePoint>& route, std::size_t i) {
    const engine::Vector3 d = route[i + 1].position - route[i].position;
    return Dot(Forward(route[i].heading), d.x, d.z) < 0;
}

bool RouteProof::EndsReversing(const std::vector<RoutePoint>& route) {
    return route.size() >= 2 && Reverses(route, route.size() - 2);
}

}  // namespace parking
