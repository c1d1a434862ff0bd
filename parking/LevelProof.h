#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "parking/BusEnvelope.h"
#include "parking/ParkingLevel.h"
#include "parking/ProofTimeline.h"
#include "parking/RouteProof.h"

namespace parking {

// The work of RouteProof::Check for one level and one bus: the route's
// sweep, the triggers' timeline and which route steps ride a platform, and
// the checks run over them in order, the first problem found ending it.
class LevelProof {
public:
    LevelProof(const ParkingLevel& level, const BusEnvelope& bus);

    std::string Run();

private:
    static constexpr int kNoRide = -1;

    // The bus's outlines at sample k: its body, and an articulated bus's rear section.
    std::vector<LevelBox> Bodies(std::size_t k) const;

    // Pads answer the bus's front section only; the finish any part of it.
    bool Reaches(std::size_t k, const LevelBox& box, bool anyPart = false) const;

    std::size_t FirstReach(const LevelBox& pad) const;

    std::string Where(std::size_t k) const;

    bool HasPlatform(const std::string& name) const;
    bool HasBlocker(const std::string& name) const;

    std::string Names() const;

    // The platform that carries the bus from route point i to i + 1, if any.
    int RideOf(std::size_t i) const;

    std::string Rides();

    std::string Step(std::size_t i) const;

    std::string Motion() const;

    bool Rides(std::size_t k) const;

    // A pad that takes the controls must give them back without the bus
    // having to drive: where it stands after braking, or where a platform
    // carries it.
    std::string Controls() const;

    LevelBox PoseOf(const LevelPlatform& platform, std::size_t k) const;

    // The highest surface under (x, z) no higher than `ceiling`.
    std::optional<float> SurfaceUnder(engine::Vector3 at, float ceiling, std::size_t k) const;

    // The body's underside at `along` metres ahead of the rear axle.
    struct Tilt {
        float rear;   // underside over the rear axle
        float slope;  // rise per metre forwards
        float At(float along) const { return rear + slope * along; }
    };

    // Whether a part of the bus (its body or rear section, which tilts with
    // it), tilted as the axles stand, touches `box`.
    bool BodyTouches(const RoutePoint& pose, const Tilt& tilt, const LevelBox& part, const LevelBox& box) const;

    std::string WheelsClear(std::size_t k, float frontHeight, const LevelBox& box) const;

    // Anything the body touches stops the bus; a wheel only fails the level on a hurdle.
    std::string Obstacle(std::size_t k, const Tilt& tilt, float frontHeight, const LevelBox& box,
                         const std::string& name, bool hurdle = false) const;

    // Whether a ramp under the body rises into its underside: the approach,
    // departure and breakover angles of the bus.
    std::string Underside(std::size_t k, const Tilt& tilt) const;

    bool RearSupported(std::size_t k) const;

    std::string Clear(std::size_t k) const;

    LevelBox Bay() const;

    std::string Finish() const;

    const ParkingLevel& level_;
    const BusEnvelope& bus_;
    std::vector<RoutePoint> route_;
    std::vector<SweepSample> samples_;
    ProofTimeline timeline_;
    std::vector<float> joint_;
    std::vector<std::size_t> firstSample_;
    std::vector<int> ride_;
};

}  // namespace parking
