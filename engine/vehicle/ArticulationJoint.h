#pragma once

#include "engine/vehicle/BusSpec.h"

namespace engine {

// How an articulated bus's rear section follows its front one, seen from
// above. The angle at the joint is the front section's heading less the rear
// section's, in degrees (positive when the front has turned right of the
// rear). Driving forwards the rear axle rolls where the joint pulls it, so
// the rear section follows the front round a curve; backing up, the joint's
// damper pushes it straight over one rear wheelbase of travel, so it never
// folds and the bus backs like a rigid one turning about its pivot axle.
class ArticulationJoint {
public:
    explicit ArticulationJoint(const BusSpec::Articulation& articulation);

    // The angle after the pivot axle moves `distance` metres along its
    // heading (negative backing up) while its heading turns `turn` degrees.
    float Follow(float angle, float distance, float turn) const;

private:
    float joint_;
    float axle_;
    float maxAngle_;
};

}  // namespace engine
