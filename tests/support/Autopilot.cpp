/*
 * Steers a vehicle along a list of points by writing the input axes and the handbrake key, as a
 * player would. The path is split into runs of equal direction, and the bus must come to a stop at
 * the end of one before the next begins. Each Drive call measures the bus, changes gear if needed,
 * moves on along the run, and then either brakes or works out pedal and steering. segment_,
 * runEnd_ and stopping_ carry the progress between calls, so one object serves one trip. Release
 * gives the controls back afterwards.
 */
#include "tests/support/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/vehicle/Vehicle.h"

namespace testing_support {
namespace {

constexpr char kHorizontal[] = "Horizontal";
constexpr char kVertical[] = "Vertical";
// Below this the bus counts as stopped, as the gearbox counts it.
constexpr float kStandstillKmh = 1.5f;
// Below this a stopping bus holds itself with the handbrake.
constexpr float kHandbrakeKmh = 3;
// A limit below this means stand.
constexpr float kStandKmh = 0.5f;
constexpr float kMetresPerSecondPerKmh = 1 / 3.6f;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

// Degrees from `from` to `to` seen from above, positive turning right.
float SignedAngle(engine::Vector3 from, engine::Vector3 to) {
    // The result is in radians, as the sine in SteerFor needs. From +z to +x, cross is 1 and dot
    // is 0, which gives about 1.57, a quarter turn to the right.
    const float cross = from.z * to.x - from.x * to.z;
    const float dot = from.x * to.x + from.z * to.z;
    return std::atan2(cross, dot);
}

// Along-track share of `at` on the segment a→b (unclamped).
float Share(engine::Vector3 a, engine::Vector3 b, engine::Vector3 at) {
    const engine::Vector3 ab = Flat(b - a);
    const float length2 = engine::Vector3::Dot(ab, ab);
    // On a segment from 0 to 10 a bus at 15 has share 1.5, and one behind the start has a negative
    // share. Two equal points give 1, so Advance steps over them and nothing divides by zero.
    return length2 > 0 ? engine::Vector3::Dot(Flat(at - a), ab) / length2 : 1;
}

}  // namespace

Autopilot::Autopilot(std::vector<AutopilotPoint> path) : Autopilot(std::move(path), Options{}) {}

Autopilot::Autopilot(std::vector<AutopilotPoint> path, Options options)
    : path_(std::move(path)), options_(std::move(options)) {
    // Fewer than two points make no segment to follow. Marking the trip finished keeps Drive on
    // its braking branch, which never reads the path.
    if (path_.size() < 2) {
        finished_ = arrived_ = true;
        return;
    }
    runEnd_ = RunEnd(0);
}

void Autopilot::Release(engine::Input& input) {
    input.ClearAxisOverride(kHorizontal);
    input.ClearAxisOverride(kVertical);
    input.QueueKey(engine::Key::Space, false);
}

void Autopilot::Drive(const engine::Vehicle& bus, engine::Input& input) {
    const Pose pose = Measure(bus);
    float vertical = 0;
    float horizontal = 0;
    bool handbrake = false;
    if (finished_ || held_) {
        vertical = Stop(bus, handbrake);
    } else if (!Shifting(bus, vertical, handbrake)) {
        // Advance has to come first, because the remaining distance is counted from segment_.
        Advance(pose.reference);
        const float remaining = RemainingInRun(pose.reference);
        if (stopping_ || remaining <= options_.arrivalTolerance) {
            // Once set, this holds until EndRun, so a bus that rolls a little out of the tolerance
            // keeps braking and does not set off again.
            stopping_ = true;
            vertical = Stop(bus, handbrake);
            if (std::fabs(bus.signedSpeed()) < kStandstillKmh) EndRun(pose.reference);
        } else if (limitKmh_ < kStandKmh) {
            vertical = Stop(bus, handbrake);
            horizontal = SteerFor(pose, bus);
        } else {
            // Speed along the run's direction is positive even in reverse, so the same target and
            // gain work both ways.
            const float along = bus.signedSpeed() * static_cast<float>(direction());
            const float target = std::min(TargetSpeed(remaining), limitKmh_);
            const float demand = std::clamp((target - along) * options_.speedGain, -1.0f, 1.0f);
            vertical = PedalFor(bus, demand);
            horizontal = SteerFor(pose, bus);
        }
    }
    input.SetAxisOverride(kVertical, vertical);
    input.SetAxisOverride(kHorizontal, horizontal);
    // The key is an event and not a level, so it is queued only when the wanted state changes.
    if (handbrake != handbrake_) input.QueueKey(engine::Key::Space, handbrake);
    handbrake_ = handbrake;
}

Autopilot::Pose Autopilot::Measure(const engine::Vehicle& bus) const {
    const engine::Transform& transform = bus.gameObject().transform();
    float rearZ = 0;
    float frontZ = 0;
    int rear = 0;
    int front = 0;
    for (int i = 0; i < bus.wheelCount(); ++i) {
        if (bus.wheelIsTrailing(i)) continue;
        const float z = bus.wheelLocalPosition(i).z;
        if (bus.wheelIsFront(i)) {
            frontZ += z;
            ++front;
        } else {
            rearZ += z;
            ++rear;
        }
    }
    // A vehicle without wheels on one axle gets 0 here and no division by zero.
    rearZ = rear ? rearZ / static_cast<float>(rear) : 0;
    frontZ = front ? frontZ / static_cast<float>(front) : 0;
    Pose pose;
    pose.heading = Flat(transform.rotation() * engine::Vector3::forward()).Normalized();
    pose.rearAxle = transform.position() + transform.rotation() * engine::Vector3{0, 0, rearZ};
    pose.reference = options_.reference == Reference::RearAxle ? pose.rearAxle : transform.position();
    // The lower bound keeps the steering formula working when the wheel positions give too short a
    // distance or none.
    pose.wheelbase = std::max(frontZ - rearZ, bus.model().wheelbase * 0.5f);
    return pose;
}

std::size_t Autopilot::RunEnd(std::size_t from) const {
    // The flag on a point describes the segment that leads to it. With flags forward, forward,
    // forward, reverse, reverse, RunEnd(0) is 2 and RunEnd(2) is 4. A point must follow `from`, or
    // the read goes past the path.
    std::size_t end = from + 1;
    while (end + 1 < path_.size() && path_[end + 1].reverse == path_[from + 1].reverse) ++end;
    return end;
}

void Autopilot::Advance(engine::Vector3 at) {
    // The last segment of the run is never left here, even when the bus overshoots; only EndRun
    // moves into the next run.
    while (segment_ + 1 < runEnd_ && Share(path_[segment_].position, path_[segment_ + 1].position, at) >= 1) {
        ++segment_;
    }
}

float Autopilot::RemainingInRun(engine::Vector3 at) const {
    const engine::Vector3 a = path_[segment_].position;
    const engine::Vector3 b = path_[segment_ + 1].position;
    // The share is not clamped, so 2 m past the end of the last segment counts as -2 m left and
    // still reads as arrived.
    float remaining = (1 - Share(a, b, at)) * Flat(b - a).Length();
    for (std::size_t i = segment_ + 1; i < runEnd_; ++i) {
        remaining += Flat(path_[i + 1].position - path_[i].position).Length();
    }
    return remaining;
}

// The point `distance` ahead along the path from the bus, carried on past
// the run's end along its last segment so steering stays calm near a stop.
engine::Vector3 Autopilot::LookaheadPoint(engine::Vector3 at, float distance) const {
    engine::Vector3 from = path_[segment_].position;
    engine::Vector3 to = path_[segment_ + 1].position;
    const float share = std::clamp(Share(from, to, at), 0.0f, 1.0f);
    engine::Vector3 point = engine::Vector3::Lerp(from, to, share);
    for (std::size_t i = segment_ + 1;; ++i) {
        const float left = Flat(to - point).Length();
        // With 4 m left on this segment and 10 m to go, the loop takes off 4 and looks for 6 m on
        // the next. The test against runEnd_ must come before the next point is read, as it also
        // guards the end of the path.
        if (left >= distance || i >= runEnd_) {
            const engine::Vector3 along = Flat(to - from).Normalized();
            return left >= distance ? point + Flat(to - point).Normalized() * distance : to + along * (distance - left);
        }
        distance -= left;
        point = to;
        from = to;
        to = path_[i + 1].position;
    }
}

float Autopilot::SteerFor(const Pose& pose, const engine::Vehicle& bus) const {
    const float kmh = std::fabs(bus.signedSpeed());
    const float lookahead = options_.minLookahead + options_.lookaheadPerKmh * kmh;
    const engine::Vector3 toTarget = Flat(LookaheadPoint(pose.reference, lookahead) - pose.rearAxle);
    const float distance = std::max(toTarget.Length(), 0.01f);
    const engine::Vector3 moving = pose.heading * static_cast<float>(direction());
    const float alpha = SignedAngle(moving, toTarget);
    // This is the pure pursuit rule, the wheel angle whose arc from the rear axle passes through
    // the target. A wheelbase of 6 m and a target 12 m away at 30 degrees give atan(0.5), about
    // 26.6 degrees; with a lock of 40 the stick is at 0.66.
    float wheel = std::atan(2 * pose.wheelbase * std::sin(alpha) / distance) * kDegreesPerRadian;
    // Backing up, the front wheels swing the tail the other way.
    if (direction() < 0) wheel = -wheel;
    const float lock = std::max(bus.model().steeringAngle, 1.0f);
    return std::clamp(wheel / lock, -1.0f, 1.0f);
}

float Autopilot::TargetSpeed(float remaining) const {
    const float limit = path_[segment_ + 1].speedKmh;
    const float toStop = std::max(remaining - options_.arrivalTolerance * 0.5f, 0.0f);
    // The highest speed that can still be braked off in the distance left, the root of 2ad. At 2
    // m/s² and 9 m that is 6 m/s, or 21.6 km/h. The creep speed below keeps the bus from stalling
    // short of the stop, but the point's own limit still wins.
    const float stopping = std::sqrt(2 * options_.stoppingDecel * toStop) / kMetresPerSecondPerKmh;
    return std::min(limit, std::max(stopping, options_.creepKmh));
}

// The stick for a pedal demand (+ drive on, - brake) in the run's direction.
float Autopilot::PedalFor(const engine::Vehicle& bus, float demand) const {
    if (options_.shiftGear) return demand;
    // Braking with automatic reverse near a standstill would change gear: coast instead.
    if (demand < 0 && std::fabs(bus.signedSpeed()) < kStandstillKmh) return 0;
    // Without a gear callback the stick's sign also picks the direction, so driving on in reverse
    // means pulling it back: demand 1 becomes -1.
    return bus.direction() > 0 ? demand : -demand;
}

float Autopilot::Stop(const engine::Vehicle& bus, bool& handbrake) const {
    const float kmh = std::fabs(bus.signedSpeed());
    handbrake = kmh < kHandbrakeKmh;
    // The handbrake alone holds the bus here, because a brake held at a standstill would select
    // reverse.
    if (handbrake && !options_.shiftGear) return 0;
    return PedalFor(bus, -1);
}

// Stops and changes gear while the bus faces the wrong way for the run.
bool Autopilot::Shifting(const engine::Vehicle& bus, float& vertical, bool& handbrake) {
    if (bus.direction() == direction()) return false;
    if (std::fabs(bus.signedSpeed()) >= kStandstillKmh) {
        vertical = Stop(bus, handbrake);
        return true;
    }
    // The gear is changed only below standstill speed. The pedal stays at the 0 set in Drive for
    // this step, and driving starts on a later call, once the bus reports the new direction.
    if (options_.shiftGear) {
        options_.shiftGear(direction());
        return true;
    }
    // Holding the brake at a standstill backs up; the throttle goes forward at once.
    vertical = direction() > 0 ? 1.0f : -1.0f;
    return true;
}

void Autopilot::EndRun(engine::Vector3 at) {
    stopping_ = false;
    if (runEnd_ + 1 < path_.size()) {
        // The point where one run ends is also where the next begins, so no segment is skipped.
        // Clearing stopping_ above lets the new run drive off.
        segment_ = runEnd_;
        runEnd_ = RunEnd(segment_);
        return;
    }
    finished_ = true;
    // Finishing and arriving are separate: the remaining distance is measured along the path, so a
    // bus that stops level with the last point but too far to the side is finished without having
    // arrived.
    arrived_ = Flat(path_.back().position - at).Length() <= options_.arrivalTolerance;
}

}  // namespace testing_support
