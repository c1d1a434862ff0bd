#pragma once

namespace frontend {

// What Escape (or a gamepad's back) does: clicks the topmost active on-screen
// back, close, pause or resume button (the names the game lists in
// engine::FrontEndHints), so Escape goes back in the menus and pauses or
// resumes a level.
class BackButton {
public:
    // False when no such button is on screen.
    static bool Press();
};

}  // namespace frontend
