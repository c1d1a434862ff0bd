#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/vehicle/ArticulationJoint.h"

namespace {

using engine::ArticulationJoint;

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr engine::BusSpec::Articulation kJoint{2.7f, 1.8f, 6.0f, 50};
constexpr float kStep = 0.05f;  // metres per step

// Drives the pivot axle `metres` along a circle of `radius` (0: straight;
// negative turning left), forwards or backwards, from a joint angle of `start`.
float Drive(float start, float radius, float metres) {
    const ArticulationJoint joint(kJoint);
    const float step = metres < 0 ? -kStep : kStep;
    const float turn = radius == 0 ? 0 : step / radius * kDegrees;
    float angle = start;
    for (int i = 0; i < static_cast<int>(std::fabs(metres) / kStep); ++i) angle = joint.Follow(angle, step, turn);
    return angle;
}

// On a circle both sections turn about one centre: the joint at its radius
// from the pivot's, the rear axle on the circle the joint's radius leaves.
float SteadyAngle(float radius) {
    const float r = std::fabs(radius);
    const float jointRadius = std::hypot(r, kJoint.jointBehindAxle);
    const float rearRadius = std::sqrt(jointRadius * jointRadius -
                                       kJoint.rearAxleBehindJoint * kJoint.rearAxleBehindJoint);
    const float angle = (std::atan(kJoint.jointBehindAxle / r) + std::atan(kJoint.rearAxleBehindJoint / rearRadius)) *
                        kDegrees;
    return radius < 0 ? -angle : angle;
}

TEST(ArticulationJoint, DrivingRoundACircleTheRearSectionSettlesWhereBothTurnAboutOneCentre) {
    struct Case {
        float radius;
        float start;
    };
    for (const Case c : {Case{12, 0}, Case{-12, 0}, Case{18, -20}, Case{25, 30}, Case{-40, 0}})
        EXPECT_NEAR(Drive(c.start, c.radius, 60), SteadyAngle(c.radius), 0.3f) << c.radius << " m from " << c.start;
}

TEST(ArticulationJoint, StraightensOnAStraightAndBackingUpAndNeverFoldsPastItsLimit) {
    const ArticulationJoint joint(kJoint);
    EXPECT_NEAR(Drive(30, 0, 30), 0, 1);
    // Backing up it straightens whatever the front does.
    EXPECT_NEAR(Drive(30, 0, -30), 0, 0.5f);
    EXPECT_NEAR(Drive(-30, 12, -30), 0, 0.5f);
    EXPECT_LT(Drive(30, -12, -3), 30);
    // Tighter than the joint allows, it stops at the limit.
    EXPECT_FLOAT_EQ(Drive(0, 5, 30), kJoint.maxAngle);
    EXPECT_FLOAT_EQ(Drive(0, -5, 30), -kJoint.maxAngle);
    // Standing still, nothing moves.
    EXPECT_FLOAT_EQ(joint.Follow(12, 0, 0), 12);
}

}  // namespace
