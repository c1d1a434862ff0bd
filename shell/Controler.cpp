/*
 * Each frame turns the steering axis into two front-wheel angles and hands them to the wheels
 * flagged lf or rf.
 */
#include "shell/Controler.h"

#include <cmath>

#include "engine/input/Input.h"
#include "shell/Wheel.h"

namespace shell {
namespace {

float AckermannAngle(float input, float wheelbase, float radius) {
    return input * std::atan(wheelbase / radius) * Controler::kRadiansToDegrees;
}

}  // namespace

void Controler::Update() {
    const float h = engine::Input::Get().GetAxis("Horizontal");
    steerinput = h;
    // Half the rear track moves the turn radius out or in. With wheelbase 2.5, track 1.5 and
    // radius 10, the radii are 10.75 and 9.25, giving about 13.1 and 15.1 degrees at full input.
    const float outer = turnradius + reartrack / 2;
    const float inner = turnradius - reartrack / 2;
    if (h > 0) {
        angleleft = AckermannAngle(h, wheelbase, outer);
        angleright = AckermannAngle(h, wheelbase, inner);
    } else if (h < 0) {
        // The input is negative here, so both angles are too, and the left wheel is now the inner
        // one.
        angleleft = AckermannAngle(h, wheelbase, inner);
        angleright = AckermannAngle(h, wheelbase, outer);
    } else {
        angleleft = 0;
        angleright = 0;
    }
    for (const auto& wheel : wheels) {
        if (!wheel) continue;
        if (wheel->lf) wheel->steerangle = angleleft;
        if (wheel->rf) wheel->steerangle = angleright;
    }
}

}  // namespace shell
