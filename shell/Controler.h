#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

class Wheel;

// A small stand-alone raycast car that steers its front wheels by Ackermann
// geometry from the "Horizontal" axis: the inner wheel of a turn gets the
// larger angle. Geometry in metres, angles in degrees.
class Controler : public engine::Component {
public:
    static constexpr float kRadiansToDegrees = 57.29578f;

    std::vector<engine::Ref<Wheel>> wheels;
    float wheelbase = 0;
    float reartrack = 0;
    float turnradius = 0;
    float steerinput = 0;
    float angleleft = 0;
    float angleright = 0;

    void Update() override;
};

}  // namespace shell
