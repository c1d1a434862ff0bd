#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class Input;
class Vehicle;
}  // namespace engine

namespace testing_support {

// Where the reference point of the bus should pass, in order. A run of
// points with the same `reverse` flag is driven in one go; where the flag
// changes the bus stops at the run's last point and changes direction there.
struct AutopilotPoint {
    engine::Vector3 position;
    bool reverse = false;
    float speedKmh = 8;  // the most to drive on the way to this point
};

// Drives a bus along a path with nothing but a player's hands: each frame it
// sets the "Horizontal" and "Vertical" axes as a gamepad stick would (and, in
// manual gear, asks the caller to shift), so every rule the game applies to a
// player applies to it. Steering is pure pursuit about the rear axle (the
// point a bus turns about); speed follows the points' limits and slows to
// stop where a run ends.
class Autopilot {
public:
    enum class Reference { RearAxle, Centre };

    struct Options {
        // Which point of the bus the path's points are for.
        Reference reference = Reference::RearAxle;
        float minLookahead = 4;         // metres
        float lookaheadPerKmh = 0.25f;  // metres more for each km/h
        float arrivalTolerance = 0.5f;  // metres from a run's last point
        float stoppingDecel = 0.8f;     // m/s², planned when slowing to a stop
        float creepKmh = 2;             // the least speed while still short of a stop
        float speedGain = 0.35f;        // pedal per km/h of speed error
        // Called while stopped in the wrong direction in manual gear, with
        // +1 for forward and -1 for reverse (press the gear button); empty
        // means automatic reverse, where holding the brake backs up.
        std::function<void(int direction)> shiftGear;
    };

    explicit Autopilot(std::vector<AutopilotPoint> path);
    Autopilot(std::vector<AutopilotPoint> path, Options options);

    // Once a frame, before the frame runs.
    void Drive(const engine::Vehicle& bus, engine::Input& input);
    // Brakes to a stop and waits while held (a lift moving, passengers boarding).
    void Hold(bool hold) { held_ = hold; }
    // The most to drive this frame, km/h, whatever the path allows (a car
    // ahead, a red light, a speed limit); at about 0 it stops and waits.
    void Limit(float kmh) { limitKmh_ = kmh; }
    // Gives the axes back to the keys.
    static void Release(engine::Input& input);

    // Stopped at the end of the path; arrived() when within tolerance of its last point.
    bool finished() const { return finished_; }
    bool arrived() const { return arrived_; }
    // The index of the point the bus is heading for.
    std::size_t target() const { return segment_ + 1; }

private:
    struct Pose {
        engine::Vector3 reference;
        engine::Vector3 rearAxle;
        engine::Vector3 heading;  // unit, on the ground plane
        float wheelbase = 0;
    };

    Pose Measure(const engine::Vehicle& bus) const;
    std::size_t RunEnd(std::size_t from) const;
    void Advance(engine::Vector3 at);
    float RemainingInRun(engine::Vector3 at) const;
    engine::Vector3 LookaheadPoint(engine::Vector3 at, float distance) const;
    float SteerFor(const Pose& pose, const engine::Vehicle& bus) const;
    float TargetSpeed(float remaining) const;
    float PedalFor(const engine::Vehicle& bus, float demand) const;
    float Stop(const engine::Vehicle& bus, bool& handbrake) const;
    bool Shifting(const engine::Vehicle& bus, float& vertical, bool& handbrake);
    void EndRun(engine::Vector3 at);
    int direction() const { return path_[segment_ + 1].reverse ? -1 : 1; }

    std::vector<AutopilotPoint> path_;
    Options options_;
    std::size_t segment_ = 0;  // the bus is between path_[segment_] and path_[segment_ + 1]
    std::size_t runEnd_ = 0;
    bool stopping_ = false;
    bool held_ = false;
    float limitKmh_ = 1e9f;
    bool handbrake_ = false;
    bool finished_ = false;
    bool arrived_ = false;
};

}  // namespace testing_support
