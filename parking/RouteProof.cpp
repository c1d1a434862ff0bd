#include "parking/RouteProof.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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
constexpr float kMaxGradeDegrees = 16.0f;
constexpr float kCurvatureSlack = 1.02f;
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

float Dot(Axis a, float x, float z) { return a.x * x + a.z * z; }

Outline BoxOutline(const LevelBox& box, float pitch) {
    const float horizontal = box.size.z * std::cos(pitch / kDegrees);
    return {box.center.x, box.center.z, Right(box.yaw), Forward(box.yaw), box.size.x / 2, horizontal / 2};
}

Outline BusOutline(const RoutePoint& pose, const BusEnvelope& bus) {
    return {pose.position.x, pose.position.z, Right(pose.heading), Forward(pose.heading), bus.width / 2,
            bus.length / 2};
}

float Reach(const Outline& o, Axis axis) {
    return o.halfAcross * std::fabs(Dot(axis, o.across.x, o.across.z)) +
           o.halfAlong * std::fabs(Dot(axis, o.along.x, o.along.z));
}

// Separating-axis test: two rectangles miss when one of their four edge
// directions separates their projections.
bool Overlap(const Outline& a, const Outline& b) {
    const std::array<Axis, 4> axes{a.across, a.along, b.across, b.along};
    const float dx = b.cx - a.cx;
    const float dz = b.cz - a.cz;
    return std::none_of(axes.begin(), axes.end(), [&](Axis axis) {
        return std::fabs(Dot(axis, dx, dz)) >= Reach(a, axis) + Reach(b, axis);
    });
}

Outline FlatOutline(const LevelBox& box) { return BoxOutline(box, 0); }

bool Inside(const Outline& o, float x, float z) {
    const float dx = x - o.cx;
    const float dz = z - o.cz;
    return std::fabs(Dot(o.across, dx, dz)) <= o.halfAcross && std::fabs(Dot(o.along, dx, dz)) <= o.halfAlong;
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

// What the route's triggers change, as sample indices: the first sample at
// which the bus reaches each pad.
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


float RampTopHeight(const LevelPlatform& ramp, const LevelBox& box) {
    const float p = ramp.pitch / kDegrees;
    const float half = box.size.z * std::cos(p) / 2;
    return box.center.y + box.size.y / 2 / std::cos(p) + half * std::tan(p);
}

bool Near(float a, float b) { return std::fabs(a - b) <= kHeightTolerance; }

bool NearPoint(engine::Vector3 a, engine::Vector3 b) { return (a - b).Length() <= kPoseTolerance; }

// The sweep, the triggers' timeline and which route steps ride a platform.
class Proof {
public:
    Proof(const ParkingLevel& level, const BusEnvelope& bus)
        : level_(level), bus_(bus), samples_(RouteProof::Sweep(level.route)), timeline_{level, {}} {
        for (const LevelTrigger& trigger : level.triggers) timeline_.reached.push_back(FirstReach(trigger.box));
        firstSample_.assign(level.route.size(), samples_.size());
        for (std::size_t k = samples_.size(); k-- > 0;) firstSample_[samples_[k].segment] = k;
    }

    std::string Run() {
        std::string problem = Names();
        if (problem.empty()) problem = Rides();
        if (problem.empty()) problem = Motion();
        for (std::size_t k = 0; k < samples_.size() && problem.empty(); ++k) problem = Clear(k);
        if (problem.empty()) problem = Finish();
        return problem;
    }

private:
    static constexpr int kNoRide = -1;

    std::size_t FirstReach(const LevelBox& pad) const {
        for (std::size_t k = 0; k < samples_.size(); ++k) {
            const RoutePoint& pose = samples_[k].pose;
            const float floor = pose.position.y;
            if (RouteProof::OverlapsFromAbove(pose, bus_, pad) && Bottom(pad) < floor + bus_.height &&
                Top(pad) > floor)
                return k;
        }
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
        const RoutePoint& a = level_.route[i];
        const RoutePoint& b = level_.route[i + 1];
        for (std::size_t p = 0; p < level_.platforms.size(); ++p) {
            const LevelPlatform& platform = level_.platforms[p];
            if (platform.pitch != 0 || !NearPoint(b.position - a.position, platform.endOffset)) continue;
            if (std::fabs(AngleDifference(a.heading, b.heading) - platform.endYaw) > kPoseTolerance) continue;
            if (Supports(platform.box, 0, a.position) && Supports(RouteProof::EndPose(platform), 0, b.position))
                return static_cast<int>(p);
        }
        return kNoRide;
    }

    std::string Rides() {
        ride_.assign(level_.route.size(), kNoRide);
        for (std::size_t i = 0; i + 1 < level_.route.size(); ++i) {
            ride_[i] = RideOf(i);
            if (ride_[i] == kNoRide) continue;
            const LevelPlatform& platform = level_.platforms[static_cast<std::size_t>(ride_[i])];
            if (!timeline_.Moved(platform, firstSample_[i] + 1))
                return "the bus rides " + platform.name + " before its trigger";
        }
        return {};
    }

    std::string Step(std::size_t i) const {
        const RoutePoint& a = level_.route[i];
        const RoutePoint& b = level_.route[i + 1];
        const engine::Vector3 d = b.position - a.position;
        const float flat = std::hypot(d.x, d.z);
        const float turn = AngleDifference(a.heading, b.heading);
        const std::string at = " after route point " + std::to_string(i);
        if (flat < kTinyStep) return "the bus turns or climbs on the spot" + at;
        if (std::fabs(turn) / kDegrees / flat > kCurvatureSlack / bus_.minTurnRadius) return "turn too tight" + at;
        const Axis mean = Forward(a.heading + turn / 2);
        const float slip = std::fabs(mean.x * d.z - mean.z * d.x) / flat;
        if (slip > std::sin(kMaxSlipDegrees / kDegrees)) return "the bus slides sideways" + at;
        if (std::fabs(d.y) / flat > std::tan(kMaxGradeDegrees / kDegrees)) return "slope too steep" + at;
        return {};
    }

    std::string Motion() const {
        for (std::size_t i = 0; i + 1 < level_.route.size(); ++i) {
            if (ride_[i] != kNoRide) continue;
            std::string problem = Step(i);
            if (!problem.empty()) return problem;
        }
        return {};
    }

    LevelBox PoseOf(const LevelPlatform& platform, std::size_t k) const {
        return timeline_.Moved(platform, k) ? RouteProof::EndPose(platform) : platform.box;
    }

    const LevelPlatform* RampUnder(std::size_t k) const {
        const engine::Vector3 at = samples_[k].pose.position;
        for (const LevelPlatform& platform : level_.platforms)
            if (platform.pitch != 0 && Supports(PoseOf(platform, k), platform.pitch, at)) return &platform;
        return nullptr;
    }

    // A deck the ramp leads onto is where the bus's nose is going, not a wall.
    bool RampMeets(const LevelBox& wall, std::size_t k) const {
        const LevelPlatform* ramp = RampUnder(k);
        return ramp && Near(Top(wall), RampTopHeight(*ramp, PoseOf(*ramp, k)));
    }

    bool Supported(std::size_t k) const {
        const engine::Vector3 at = samples_[k].pose.position;
        if (at.y <= kHeightTolerance) return true;
        if (std::any_of(level_.walls.begin(), level_.walls.end(),
                        [&](const LevelBox& wall) { return Supports(wall, 0, at); }))
            return true;
        return std::any_of(level_.platforms.begin(), level_.platforms.end(), [&](const LevelPlatform& p) {
            const bool moved = timeline_.Moved(p, k);
            return Supports(moved ? RouteProof::EndPose(p) : p.box, p.pitch, at) ||
                   (moved && Supports(p.box, p.pitch, at));
        });
    }

    std::string Clear(std::size_t k) const {
        const RoutePoint& pose = samples_[k].pose;
        const int ride = ride_[samples_[k].segment];
        for (const LevelBox& hurdle : level_.hurdles)
            if (RouteProof::Touches(pose, bus_, hurdle)) return "touches a " + hurdle.kind + Where(k);
        for (const LevelBox& wall : level_.walls)
            if (RouteProof::Touches(pose, bus_, wall) && !RampMeets(wall, k)) return "touches a wall" + Where(k);
        for (const LevelBlocker& blocker : level_.blockers)
            if (timeline_.BlockerStands(blocker, k) && RouteProof::Touches(pose, bus_, blocker.box))
                return "touches blocker " + blocker.name + Where(k);
        for (std::size_t p = 0; p < level_.platforms.size(); ++p) {
            const LevelPlatform& platform = level_.platforms[p];
            if (platform.pitch != 0 || static_cast<int>(p) == ride) continue;
            if (RouteProof::Touches(pose, bus_, PoseOf(platform, k))) return "touches " + platform.name + Where(k);
        }
        if (ride == kNoRide && !Supported(k)) return "nothing under the bus" + Where(k);
        return {};
    }

    std::string Finish() const {
        const engine::Vector3 end = level_.route.back().position;
        const LevelBox& bay = level_.finish;
        if (!Inside(FlatOutline(bay), end.x, end.z) || end.y < Bottom(bay) - kHeightTolerance || end.y > Top(bay))
            return "the route ends outside the finish";
        return {};
    }

    const ParkingLevel& level_;
    const BusEnvelope& bus_;
    std::vector<SweepSample> samples_;
    Timeline timeline_;
    std::vector<std::size_t> firstSample_;
    std::vector<int> ride_;
};

}  // namespace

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

bool RouteProof::OverlapsFromAbove(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box) {
    return Overlap(BusOutline(pose, bus), FlatOutline(box));
}

bool RouteProof::Touches(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box) {
    const float floor = pose.position.y;
    return Top(box) > floor + kHeightTolerance && Bottom(box) < floor + bus.height &&
           OverlapsFromAbove(pose, bus, box);
}

std::optional<float> RouteProof::SurfaceAt(const LevelBox& box, float pitch, float x, float z) {
    const Outline outline = BoxOutline(box, pitch);
    if (!Inside(outline, x, z)) return std::nullopt;
    const float p = pitch / kDegrees;
    const float along = Dot(outline.along, x - outline.cx, z - outline.cz);
    return box.center.y + box.size.y / 2 / std::cos(p) + along * std::tan(p);
}

LevelBox RouteProof::EndPose(const LevelPlatform& platform) {
    LevelBox box = platform.box;
    box.center += platform.endOffset;
    box.yaw += platform.endYaw;
    return box;
}

std::string RouteProof::Check(const ParkingLevel& level, const BusEnvelope& bus) {
    return Proof(level, bus).Run();
}

bool RouteProof::EndsReversing(const std::vector<RoutePoint>& route) {
    if (route.size() < 2) return false;
    const RoutePoint& last = route[route.size() - 2];
    const engine::Vector3 d = route.back().position - last.position;
    return Dot(Forward(last.heading), d.x, d.z) < 0;
}

}  // namespace parking
