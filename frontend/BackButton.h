#pragma once

namespace frontend {

// What Escape (or a gamepad's back) does: clicks the topmost active on-screen
// back or pause button — a Button named "BackBtnFun" or starting "Pause".
class BackButton {
public:
    // False when no such button is on screen.
    static bool Press();
};

}  // namespace frontend
