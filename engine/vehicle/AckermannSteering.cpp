/*
 * Splits one steering angle into left and right wheel angles by finding the turn radius at the
 * rear axle's centre and measuring each front wheel from there. A centre angle of 45 with
 * wheelbase 6 and track 2 gives radius 6, inner about 50.2 and outer about 40.6.
 */
#include "engine/vehicle/AckermannSteering.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace

AckermannSteering::Angles AckermannSteering::For(float centreAngle, float wheelbase, float track) {
    if (centreAngle == 0) return {};
    const float radius = wheelbase / std::tan(std::fabs(centreAngle) * kDegToRad);
    const float inner = std::atan2(wheelbase, radius - track / 2) * kRadToDeg;
    const float outer = std::atan2(wheelbase, radius + track / 2) * kRadToDeg;
    if (centreAngle > 0) return {outer, inner};
    // A left turn swaps the roles: the left wheel is now the inner one, and both angles turn
    // negative.
    return {-inner, -outer};
}

}  // namespace engine
