#pragma once

namespace engine {

// Front-wheel angles for a turn without tyre scrub: both front wheels point
// at the same centre on the rear axle's line, so the inner wheel steers more.
// Angles in degrees; positive turns right (towards +x).
class AckermannSteering {
public:
    struct Angles {
        float left = 0;
        float right = 0;
    };

    // `centreAngle` is the angle a single wheel between the two would take.
    static Angles For(float centreAngle, float wheelbase, float track);
};

}  // namespace engine
