#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/vehicle/Vehicle.h"
#include "parking/BusEnvelope.h"
#include "parking/ParkingLevel.h"
#include "parking/RouteProof.h"
#include "tests/support/Autopilot.h"

namespace parking_testing {

// Drives one parking level as a player would, with the autopilot on the
// level's route for this bus: the route is cut into legs where a platform
// carries the bus, and between legs, or while a pad has taken the controls
// or a platform moves, the driver brakes and waits.
class LevelDriver {
public:
    static constexpr float kDriveKmh = 8;
    static constexpr float kReverseKmh = 5;
    // How far past a pad's middle the bumper aims, so a stop within the
    // autopilot's tolerance still stands on the pad.
    static constexpr float kPadOvershoot = 0.3f;

    // `moving`: whether any of the level's platforms is animating now.
    LevelDriver(const parking::ParkingLevel& level, const parking::BusEnvelope& bus,
                testing_support::Autopilot::Options options, std::function<bool()> moving)
        : options_(std::move(options)), moving_(std::move(moving)) {
        const auto route = parking::RouteProof::RouteFor(level, bus);
        legs_.emplace_back();
        for (std::size_t i = 0; i < route.size(); ++i) {
            const bool reverse = i > 0 && parking::RouteProof::Reverses(route, i - 1);
            legs_.back().push_back({route[i].position, reverse, reverse ? kReverseKmh : kDriveKmh});
            if (i + 1 < route.size() && parking::RouteProof::RideOf(level, route[i], route[i + 1]))
                legs_.emplace_back();
        }
        for (auto& leg : legs_) Overshoot(leg);
    }

    std::size_t legs() const { return legs_.size(); }
    std::size_t leg() const { return leg_; }

    // Once a frame, before the frame runs.
    void Drive(engine::Vehicle& bus, engine::Input& input) {
        const bool waiting = !bus.canControl || moving_();
        hidden_ = hidden_ || !bus.canControl;
        if (!pilot_ || (pilot_->finished() && hidden_ && !waiting && leg_ + 1 < legs_.size())) NextLeg();
        pilot_->Hold(waiting);
        pilot_->Drive(bus, input);
    }

private:
    // The leg's last point moves on along its last step.
    static void Overshoot(std::vector<testing_support::AutopilotPoint>& leg) {
        if (leg.size() < 2) return;
        engine::Vector3 step = leg.back().position - leg[leg.size() - 2].position;
        step.y = 0;
        if (step.Length() > 0) leg.back().position += step.Normalized() * kPadOvershoot;
    }

    void NextLeg() {
        if (pilot_) ++leg_;
        hidden_ = false;
        pilot_.emplace(legs_[leg_], options_);
    }

    std::vector<std::vector<testing_support::AutopilotPoint>> legs_;
    testing_support::Autopilot::Options options_;
    std::function<bool()> moving_;
    std::optional<testing_support::Autopilot> pilot_;
    std::size_t leg_ = 0;
    bool hidden_ = false;
};

}  // namespace parking_testing
