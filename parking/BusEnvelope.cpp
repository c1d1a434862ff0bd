/*
 * Works out from a bus's measurements the space it fills and the turns and slopes it can manage,
 * seen from the axle it pivots about. An articulated bus is split at its joint, and the margin is
 * added only at outer ends.
 */
#include "parking/BusEnvelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parking {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kGravity = 9.81f;
constexpr float kRollingResistance = 0.012f;
constexpr float kTyreContact = 0.6f;

}  // namespace

BusEnvelope BusEnvelope::Of(const engine::BusSpec& bus, float margin) {
    BusEnvelope e;
    e.width = bus.width + 2 * margin;
    e.height = bus.height + margin;
    e.wheelbase = bus.wheelbase;
    e.middleAhead = -bus.pivotAxleZ();
    if (bus.articulated()) {
        e.articulation = bus.articulation;
        e.length = bus.length / 2 - bus.jointZ() + 2 * margin;
        e.rearOverhang = bus.articulation.jointBehindAxle + margin;
        e.rearLength = bus.jointZ() + bus.length / 2 + margin;
    } else {
        e.length = bus.length + 2 * margin;
        e.rearOverhang = bus.length / 2 + bus.pivotAxleZ() + margin;
    }
    // Two front wheels and two per rear axle, so a tandem bus has six.
    const int wheels = 2 * (1 + bus.rearAxles);
    // The raycast springs push with stiffness × compression × the chassis
    // mass per wheel, so the settled sag is g over (wheels × stiffness).
    const float sag = bus.suspension.stiffness > 0 ? kGravity / (static_cast<float>(wheels) * bus.suspension.stiffness)
                                                   : 0;
    e.floor = std::max(0.0f, bus.wheelRadius - sag);
    e.track = bus.track;
    e.rearWheelSpan = (bus.rearAxles > 1 ? bus.tandemSpacing : 0) + kTyreContact;
    // At 45 degrees of steering the radius equals the wheelbase, as tan is 1.
    e.minTurnRadius = bus.wheelbase / std::tan(bus.steeringAngle / kDegrees);
    const float pull = bus.mass > 0 ? bus.engineTorque / bus.wheelRadius / (bus.mass * kGravity) : 0;
    // Pull is a share of the weight, and a slope takes sin(angle) of it: 0.262 less 0.012 leaves
    // 0.25, about 14.5 degrees. The clamp keeps asin in its domain.
    e.maxGrade = std::asin(std::clamp(pull - kRollingResistance, 0.0f, 1.0f)) * kDegrees;
    return e;
}

}  // namespace parking
