#include "engine/vehicle/ArticulationJoint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

ArticulationJoint::ArticulationJoint(const BusSpec::Articulation& articulation)
    : joint_(articulation.jointBehindAxle), axle_(articulation.rearAxleBehindJoint), maxAngle_(articulation.maxAngle) {}

// Forwards: the joint sits `joint_` behind the pivot, so it moves along the
// front section and sideways by the turn; the rear axle, `axle_` behind the
// joint, rolls without side slip, which turns the rear section by the part
// of the joint's motion across it over its wheelbase.
float ArticulationJoint::Follow(float angle, float distance, float turn) const {
    if (axle_ <= 0) return 0;
    if (distance < 0) return angle * (1 - std::min(1.0f, -distance / axle_));
    const float phi = angle / kDegrees;
    const float dTheta = turn / kDegrees;
    const float rearTurn = (std::sin(phi) * distance - joint_ * dTheta * std::cos(phi)) / axle_;
    return std::clamp(angle + (dTheta - rearTurn) * kDegrees, -maxAngle_, maxAngle_);
}

}  // namespace engine
