#pragma once

#include "engine/vehicle/BusSpec.h"

namespace parking {

// The room a bus needs, seen the way it moves: it pivots about its rear axle
// (the middle of a tandem pair), so its front swings out in a turn and its
// overhangs decide which ramps it can take. Metres and degrees. Of an
// articulated bus the body is its front section, which pivots about its
// middle axle, and the rear section trails it on the joint.
struct BusEnvelope {
    float length = 0;  // bumper to bumper
    float width = 0;
    float height = 0;         // ground to roof, standing
    float wheelbase = 0;      // rear axle to front axle
    float rearOverhang = 0;   // rear axle to the back bumper
    float floor = 0;          // the body's underside above the ground, settled on its springs
    float track = 0;          // between the wheels' centres across the bus
    float rearWheelSpan = 0;  // front to back over the rear wheels' contact (a tandem's two axles)
    float minTurnRadius = 0;  // the tightest circle its rear axle can follow
    float maxGrade = 0;       // the steepest slope it can climb from rest
    float middleAhead = 0;    // how far the bus's middle, where it spawns, stands ahead of the rear axle
    engine::BusSpec::Articulation articulation;  // zero lengths on a rigid bus
    float rearLength = 0;                        // joint to the back bumper, of an articulated bus

    bool articulated() const { return articulation.rearAxleBehindJoint > 0; }

    // From the rear axle to the bumper that leads: the front going forwards, the back in reverse.
    // An articulated bus backs up into its bay straight, its rear section leading.
    float Lead(bool reverse) const {
        if (!reverse) return length - rearOverhang;
        return articulated() ? articulation.jointBehindAxle + rearLength : rearOverhang;
    }
    // Of a garage bus, with `margin` metres of room added round its body.
    static BusEnvelope Of(const engine::BusSpec& bus, float margin);
};

}  // namespace parking
