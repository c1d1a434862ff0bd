#pragma once

#include <map>

#include "engine/core/Vector2.h"
#include "frontend/Letterbox.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {
class EventSystem;
}

namespace frontend {

class AdOverlay;

// Turns the window's events into the game's input: the mouse is touch 0 and
// the UI pointer, its wheel scrolls the list under it; real fingers are touches 1, 2…, the first of them also the
// UI pointer while the mouse is up; arrows/WASD, space and the rest reach
// Input as keys, Escape also clicks the on-screen back or pause button; a
// gamepad's left stick and triggers set the Horizontal / Vertical axes, B and
// Start act as Escape. The ad cards get the pointer first.
class InputMapper {
public:
    InputMapper(engine::EventSystem& pointer, AdOverlay& ads) : pointer_(pointer), ads_(ads) {}
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    void Handle(const SDL_Event& event, const Letterbox& box, engine::Vector2 windowSize);
    // Reads the sticks once a frame.
    void PollGamepad();

private:
    enum class Phase { Down, Move, Up };
    void Pointer(int finger, Phase phase, engine::Vector2 at, bool drivesUi);
    void Key(const SDL_Event& event);
    void Wheel(const SDL_Event& event, const Letterbox& box);
    void Finger(const SDL_Event& event, const Letterbox& box, engine::Vector2 windowSize);
    void ControllerButton(const SDL_Event& event);

    engine::EventSystem& pointer_;
    AdOverlay& ads_;
    engine::Vector2 canvasSize_;
    bool mouseDown_ = false;
    engine::Vector2 mouseAt_;  // window pixels
    std::map<long long, int> fingers_;
    long long uiFinger_ = -1;
    SDL_GameController* gamepad_ = nullptr;
};

}  // namespace frontend
