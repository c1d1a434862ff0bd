/*
 * Checks that a bus can drive a level along its route and returns the first problem found as text;
 * an empty string means none. The constructor lays the route, sweeps it into samples and works out
 * the joint angle at each. Run then checks names and the start, notes when each trigger is first
 * reached, and checks rides, steps, controls, clearance and the finish in that order. The order
 * matters: Rides needs the trigger times and fills ride_, which Motion, Controls and Clear read.
 * Sample numbers serve as the clock by which timeline_ tells where platforms and blockers stand.
 */
#include "parking/LevelProof.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "parking/Outline.h"
#include "parking/ProofTolerance.h"

namespace parking {
namespace {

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

// How far ahead of the rear axle, along the body, the outline's corners reach.
std::pair<float, float> AlongSpan(const RoutePoint& pose, const Outline& outline) {
    const Axis f = Axis::Forward(pose.heading);
    float from = std::numeric_limits<float>::max();
    float to = std::numeric_limits<float>::lowest();
    for (engine::Vector3 c : outline.Corners()) {
        // Distance ahead of the rear axle; a corner behind it comes out negative.
        const float along = f.Dot(c.x - pose.position.x, c.z - pose.position.z);
        from = std::min(from, along);
        to = std::max(to, along);
    }
    return {from, to};
}

// Whether a wheel at `at` standing at `height` runs into `box`.
bool WheelTouches(engine::Vector3 at, float heading, float length, float height, const LevelBox& box) {
    const LevelBox tyre{{at.x, height, at.z}, {kTyreWidth, 0, length}, heading, ""};
    // The surface the wheel stands on ends at height and so is no hit, and neither is a box
    // hanging 1 m or more above it.
    return Top(box) > height + kHeightTolerance && Bottom(box) < height + kWheelReach &&
           Outline::Gap(Outline::Of(tyre), Outline::Of(box)) < 0;
}

}  // namespace

// joint_ is made from route_ and samples_, and members are built in the order the class declares
// them, so both must be declared before it.
LevelProof::LevelProof(const ParkingLevel& level, const BusEnvelope& bus)
    : level_(level), bus_(bus), route_(RouteProof::RouteFor(level, bus)),
      samples_(RouteProof::Sweep(route_)), timeline_{level, {}},
      joint_(RouteProof::JointAngles(level, route_, samples_, bus)) {
    // Walking backwards leaves the lowest sample of each segment: with samples 0 to 4 on segment 0
    // and 5 to 9 on segment 1, firstSample_[1] is 5. A point without samples keeps
    // samples_.size().
    firstSample_.assign(route_.size(), samples_.size());
    for (std::size_t k = samples_.size(); k-- > 0;) firstSample_[samples_[k].segment] = k;
}

std::string LevelProof::Run() {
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

std::vector<LevelBox> LevelProof::Bodies(std::size_t k) const {
    const RoutePoint& pose = samples_[k].pose;
    // The front body comes first: Reaches and Obstacle tell the sections apart by position.
    std::vector<LevelBox> bodies{RouteProof::Body(pose, bus_)};
    if (bus_.articulated()) bodies.push_back(RouteProof::RearBody(pose, joint_[k], bus_));
    return bodies;
}

bool LevelProof::Reaches(std::size_t k, const LevelBox& box, bool anyPart) const {
    const float floor = samples_[k].pose.position.y;
    // Heights are taken from the rear axle: a box wholly under the floor or wholly above the roof
    // is out of reach, whatever its outline.
    if (Bottom(box) >= floor + bus_.height || Top(box) <= floor + bus_.floor) return false;
    const auto bodies = Bodies(k);
    const auto last = anyPart ? bodies.end() : bodies.begin() + 1;
    return std::any_of(bodies.begin(), last, [&](const LevelBox& body) { return RouteProof::Overlap(body, box); });
}

std::size_t LevelProof::FirstReach(const LevelBox& pad) const {
    for (std::size_t k = 0; k < samples_.size(); ++k)
        if (Reaches(k, pad)) return k;
    // One past the last sample stands for never reached; it matches no k in Controls.
    return samples_.size();
}

std::string LevelProof::Where(std::size_t k) const {
    const engine::Vector3 p = samples_[k].pose.position;
    return " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

bool LevelProof::HasPlatform(const std::string& name) const {
    return std::any_of(level_.platforms.begin(), level_.platforms.end(),
                       [&](const LevelPlatform& p) { return p.name == name; });
}

bool LevelProof::HasBlocker(const std::string& name) const {
    // An empty name passes, because a trigger need not have a blocker.
    return name.empty() || std::any_of(level_.blockers.begin(), level_.blockers.end(),
                                       [&](const LevelBlocker& b) { return b.name == name; });
}

std::string LevelProof::Names() const {
    if (level_.route.size() < 2) return "route has fewer than two points";
    if (!NearPoint(level_.route.front().position, level_.start) ||
        std::fabs(AngleDifference(level_.route.front().heading, level_.startYaw)) > kPoseTolerance)
        return "route does not begin at the start";
    for (const LevelTrigger& trigger : level_.triggers) {
        const bool needsPlatform = trigger.trigger != kControlsPad;
        if (needsPlatform && !HasPlatform(trigger.platform)) return "trigger names no platform";
        if (!HasBlocker(trigger.blocker) || !HasBlocker(trigger.blocker1)) return "trigger names a missing blocker";
    }
    return {};
}

int LevelProof::RideOf(std::size_t i) const {
    const auto ride = RouteProof::RideOf(level_, route_[i], route_[i + 1]);
    return ride ? static_cast<int>(*ride) : kNoRide;
}

std::string LevelProof::Rides() {
    // The last route point begins no step and keeps kNoRide, so ride_ can be read for every
    // sample's segment.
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

std::string LevelProof::Step(std::size_t i) const {
    const RoutePoint& a = route_[i];
    const RoutePoint& b = route_[i + 1];
    const engine::Vector3 d = b.position - a.position;
    const float flat = std::hypot(d.x, d.z);
    const float turn = AngleDifference(a.heading, b.heading);
    const std::string at = " after route point " + std::to_string(i);
    // Must come first, because the checks below divide by flat.
    if (flat < kTinyStep) return "the bus turns or climbs on the spot" + at;
    // Radians turned per metre against 1 / radius: for a 10 m radius the limit is 0.102, so 5
    // degrees in a metre (0.087) passes and 6 degrees (0.105) fails.
    if (std::fabs(turn) / kDegrees / flat > kCurvatureSlack / bus_.minTurnRadius) return "turn too tight" + at;
    // On an even arc the chord points along the mean of the two headings, so a turn from 0 to 10
    // degrees should move along 5. The sine of the angle between them is the slip; fabs lets
    // reversing pass. Two degrees allow about 3.5 cm sideways per metre.
    const Axis mean = Axis::Forward(a.heading + turn / 2);
    const float slip = std::fabs(mean.x * d.z - mean.z * d.x) / flat;
    if (slip > std::sin(kMaxSlipDegrees / kDegrees)) return "the bus slides sideways" + at;
    if (std::fabs(d.y) / flat > std::tan(bus_.maxGrade / kDegrees)) return "slope too steep for the bus" + at;
    return {};
}

std::string LevelProof::Motion() const {
    for (std::size_t i = 0; i + 1 < route_.size(); ++i) {
        // The platform carries the bus here, so the driving limits do not apply.
        if (ride_[i] != kNoRide) continue;
        std::string problem = Step(i);
        if (!problem.empty()) return problem;
    }
    return {};
}

// Looks up a sample in ride_, which the other Rides must have filled.
bool LevelProof::Rides(std::size_t k) const { return ride_[samples_[k].segment] != kNoRide; }

std::string LevelProof::Controls() const {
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
        // Runs after the action loop, so a controls pad reached at the same sample as an action
        // gives the controls back.
        for (std::size_t t = 0; t < level_.triggers.size(); ++t)
            if (timeline_.reached[t] == k && level_.triggers[t].trigger == kControlsPad) hidden = false;
        // Rides need no controls, and the last sample has no next one to measure to.
        if (!hidden || k + 1 == samples_.size() || Rides(k)) continue;
        rolled += engine::Vector3::Distance(samples_[k].pose.position, samples_[k + 1].pose.position);
        // At samples 0.5 m apart, three rolled steps give 1.5 m and pass; the fourth fails.
        if (rolled > kCoastRoom) return "the controls stay hidden where the bus must drive on" + Where(k);
    }
    return hidden ? "the controls never come back" : "";
}

LevelBox LevelProof::PoseOf(const LevelPlatform& platform, std::size_t k) const {
    return timeline_.Moved(platform, k) ? RouteProof::EndPose(platform) : platform.box;
}

std::optional<float> LevelProof::SurfaceUnder(engine::Vector3 at, float ceiling, std::size_t k) const {
    std::optional<float> best;
    // Keeps the highest top that is not above ceiling. Under a 3 m deck, a ceiling of 0.2 m finds
    // the ground at 0, while 3.1 m finds the deck.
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

bool LevelProof::BodyTouches(const RoutePoint& pose, const Tilt& tilt, const LevelBox& part,
                             const LevelBox& box) const {
    const Outline body = Outline::Of(part);
    const Outline other = Outline::Of(box);
    if (Outline::Gap(body, other) >= 0) return false;
    const auto [bodyFrom, bodyTo] = AlongSpan(pose, body);
    auto [from, to] = AlongSpan(pose, other);
    // Only the part of the body that lies over the box matters, so the box's span is cut to the
    // body's.
    from = std::clamp(from, bodyFrom, bodyTo);
    to = std::clamp(to, bodyFrom, bodyTo);
    // The floor is a straight line along the bus, so its lowest and highest points over the box
    // are at the two ends.
    const float low = std::min(tilt.At(from), tilt.At(to));
    const float roof = std::max(tilt.At(from), tilt.At(to)) + bus_.height - bus_.floor;
    return Top(box) > low + kHeightTolerance && Bottom(box) < roof;
}

std::string LevelProof::WheelsClear(std::size_t k, float frontHeight, const LevelBox& box) const {
    const RoutePoint& pose = samples_[k].pose;
    const Axis f = Axis::Forward(pose.heading);
    const Axis r = Axis::Right(pose.heading);
    const float rearHeading = pose.heading - joint_[k];
    // Back along the front section to the joint, then along the rear section's own heading to its
    // axle.
    const engine::Vector3 trailing = pose.position - f.Flat() * bus_.articulation.jointBehindAxle -
                                     Axis::Forward(rearHeading).Flat() * bus_.articulation.rearAxleBehindJoint;
    for (float side : {-1.0f, 1.0f}) {
        const engine::Vector3 rear = pose.position + r.Flat() * (side * bus_.track / 2);
        const engine::Vector3 front = rear + f.Flat() * bus_.wheelbase;
        bool touches = WheelTouches(rear, pose.heading, bus_.rearWheelSpan, pose.position.y, box) ||
                       WheelTouches(front, pose.heading, kTyreContact, frontHeight, box);
        if (bus_.articulated())
            touches = touches || WheelTouches(trailing + Axis::Right(rearHeading).Flat() * (side * bus_.track / 2),
                                              rearHeading, kTyreContact, pose.position.y, box);
        if (touches) return "a wheel runs onto a " + (box.kind.empty() ? std::string("box") : box.kind);
    }
    return {};
}

std::string LevelProof::Obstacle(std::size_t k, const Tilt& tilt, float frontHeight, const LevelBox& box,
                                 const std::string& name, bool hurdle) const {
    const RoutePoint& pose = samples_[k].pose;
    const auto parts = Bodies(k);
    for (std::size_t p = 0; p < parts.size(); ++p)
        if (BodyTouches(pose, tilt, parts[p], box))
            return (p > 0 ? "its rear section touches " : "touches ") + name + Where(k);
    // A low hurdle such as a kerb can fit under the floor, where only the wheels can meet it.
    if (!hurdle) return {};
    const std::string wheel = WheelsClear(k, frontHeight, box);
    return wheel.empty() ? wheel : wheel + Where(k);
}

std::string LevelProof::Underside(std::size_t k, const Tilt& tilt) const {
    const RoutePoint& pose = samples_[k].pose;
    const Axis f = Axis::Forward(pose.heading);
    for (const LevelPlatform& p : level_.platforms) {
        // Flat platforms go through Obstacle in Clear.
        if (p.pitch == 0) continue;
        const LevelBox ramp = PoseOf(p, k);
        for (const LevelBox& part : Bodies(k)) {
            const Outline o = Outline::Of(part);
            const engine::Vector3 back = engine::Vector3{o.cx, 0, o.cz} - o.along.Flat() * o.halfAlong;
            // Left edge, middle and right edge are tested every 0.5 m, so a 12 m body gives 25
            // rows of three points.
            for (float along = 0; along <= 2 * o.halfAlong; along += kUndersideStep)
                for (float across : {-o.halfAcross, 0.0f, o.halfAcross}) {
                    const engine::Vector3 at = back + o.along.Flat() * along + o.across.Flat() * across;
                    const std::optional<float> top = RouteProof::SurfaceAt(ramp, p.pitch, at.x, at.z);
                    const float height = tilt.At(f.Dot(at.x - pose.position.x, at.z - pose.position.z));
                    if (top && *top > height + kHeightTolerance) return "the body scrapes " + p.name + Where(k);
                }
        }
    }
    return {};
}

bool LevelProof::RearSupported(std::size_t k) const {
    const engine::Vector3 at = samples_[k].pose.position;
    // The ceiling rules out a surface above the axle and Near one too far below it, so the rear
    // wheels neither sink nor float.
    const std::optional<float> top = SurfaceUnder(at, at.y + kHeightTolerance, k);
    return top && Near(*top, at.y);
}

std::string LevelProof::Clear(std::size_t k) const {
    const RoutePoint& pose = samples_[k].pose;
    const int ride = ride_[samples_[k].segment];
    const float rear = pose.position.y;
    // On a ride both axles stay at the platform's height, so the bus counts as level.
    float front = rear;
    if (ride == kNoRide) {
        if (!RearSupported(k)) return "nothing under the bus" + Where(k);
        const engine::Vector3 axle = pose.position + Axis::Forward(pose.heading).Flat() * bus_.wheelbase;
        // How far up to look for the front wheels' surface. With a 6 m wheelbase and a 10 degree
        // limit this is 1.06 + 0.2 = 1.26 m, so a step slightly too high is found and then refused
        // by the slope check below.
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
        // The bus stands on the platform it rides, and pitched ones are ramps that Underside
        // tests.
        if (platform.pitch != 0 || static_cast<int>(p) == ride) continue;
        problem = Obstacle(k, tilt, front, PoseOf(platform, k), platform.name);
    }
    if (problem.empty()) problem = Underside(k, tilt);
    return problem;
}

// A level without a bay is judged by its finish box.
LevelBox LevelProof::Bay() const { return level_.bay.size.x > 0 ? level_.bay : level_.finish; }

std::string LevelProof::Finish() const {
    for (std::size_t k = 0; k < samples_.size(); ++k) {
        // Only the first sample where any section touches the finish is judged; later ones do not
        // matter.
        if (!Reaches(k, level_.finish, true)) continue;
        const Outline bay = Outline::Of(Bay());
        for (const LevelBox& part : Bodies(k))
            for (engine::Vector3 c : Outline::Of(part).Corners())
                if (!bay.Contains(c.x, c.z, kBayTolerance))
                    return "the bus touches the finish outside its bay" + Where(k);
        return {};
    }
    return "the route never reaches the finish";
}

}  // namespace parking
