/*
 * Translates SDL events into queued touches and keys for engine::Input, pointer calls for the UI's
 * EventSystem and presses of the back button. Handle sorts the events as they arrive and passes
 * positions through the Letterbox, so everything downstream works in canvas units. A press is
 * offered to the ad overlay first, and one it takes leaves no state behind, so the moves and the
 * release that follow it are dropped too. Stick and trigger positions are read by PollGamepad
 * instead, from the pad that Handle opened.
 */
#include "frontend/InputMapper.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "frontend/AdOverlay.h"
#include "frontend/BackButton.h"

namespace frontend {
namespace {

constexpr float kAxisMax = 32767;
// Share of full travel that counts as rest: 0.15 * 32767 is about 4915 raw units.
constexpr float kDeadZone = 0.15f;
// Fingers count from 1 so that none of them shares a touch number with the mouse.
constexpr int kFirstFinger = 1;

// Scancodes name a key's place on the keyboard, not its letter, so W, A, S and D keep their shape
// on other layouts. A key without an entry gives nullopt, and Key then drops the event.
std::optional<engine::Key> KeyOf(SDL_Scancode code) {
    using engine::Key;
    switch (code) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_SPACE: return Key::Space;
        // A phone's back key goes back as Escape does.
        case SDL_SCANCODE_AC_BACK:
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_C: return Key::C;
        case SDL_SCANCODE_F: return Key::F;
        case SDL_SCANCODE_M: return Key::M;
        case SDL_SCANCODE_P: return Key::P;
        case SDL_SCANCODE_1: return Key::Num1;
        case SDL_SCANCODE_2: return Key::Num2;
        case SDL_SCANCODE_3: return Key::Num3;
        case SDL_SCANCODE_4: return Key::Num4;
        case SDL_SCANCODE_F3: return Key::F3;
        case SDL_SCANCODE_F11: return Key::F11;
        case SDL_SCANCODE_F12: return Key::F12;
        default: return std::nullopt;
    }
}

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / kAxisMax;
    // Values past the dead zone are not rescaled, so the output jumps from 0 to about 0.15. The
    // clamp is for the negative end, where raw -32768 divides to slightly less than -1.
    return std::fabs(value) < kDeadZone ? 0 : std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

InputMapper::~InputMapper() {
    if (gamepad_) SDL_GameControllerClose(gamepad_);
}

void InputMapper::Pointer(int finger, Phase phase, engine::Vector2 at, bool drivesUi) {
    // Indexed by Phase, so the order must stay Down, Move, Up as in the header's enum.
    static constexpr engine::TouchPhase kPhases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                     engine::TouchPhase::Ended};
    engine::Input::Get().QueueTouch(finger, at, kPhases[static_cast<int>(phase)]);
    // Input hears of every touch passed here, but only the one that drives the UI goes on to the
    // EventSystem, which is told of a single pointer.
    if (!drivesUi) return;
    if (phase == Phase::Down) pointer_.PointerDown(at);
    if (phase == Phase::Move) pointer_.PointerMove(at);
    if (phase == Phase::Up) pointer_.PointerUp(at);
}

void InputMapper::Handle(const SDL_Event& event, const Letterbox& box, engine::Vector2 windowSize) {
    // The window's y runs down and the canvas's runs up, so the top right corner of the
    // destination maps to the canvas's full width and height. The ad overlay needs that size on
    // each press.
    canvasSize_ = box.WindowToCanvas({box.destination().xMax(), box.destination().y});
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // SDL also reports touches as mouse events, which would count each finger twice.
            // Reading button.which is right for motion too, since both structs keep that field in
            // the same place.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const bool motion = event.type == SDL_MOUSEMOTION;
            const int x = motion ? event.motion.x : event.button.x;
            const int y = motion ? event.motion.y : event.button.y;
            const engine::Vector2 at = box.WindowToCanvas({static_cast<float>(x), static_cast<float>(y)});
            // Stored before the button filter and in window pixels, so that Wheel has the latest
            // position even when no button is held.
            mouseAt_ = {static_cast<float>(x), static_cast<float>(y)};
            if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (ads_.PointerDown(at, canvasSize_)) return;
                mouseDown_ = true;
                Pointer(engine::Input::kMouseFinger, Phase::Down, at, true);
            } else if (mouseDown_) {
                // A move keeps the button held and a release clears it. Without a press that got
                // past the ads neither is forwarded.
                mouseDown_ = motion;
                Pointer(engine::Input::kMouseFinger, motion ? Phase::Move : Phase::Up, at, true);
            }
            return;
        }
        case SDL_MOUSEWHEEL: return Wheel(event, box);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return Finger(event, box, windowSize);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Key(event);
        case SDL_CONTROLLERDEVICEADDED:
            // Only one pad is used at a time. One plugged in while another is open is ignored, and
            // is not picked up later when the first goes away.
            if (!gamepad_) gamepad_ = SDL_GameControllerOpen(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removal, which holds the joystick's instance id, while for an addition it is a
            // device index, hence the lookup before comparing.
            if (gamepad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad_)) == event.cdevice.which) {
                SDL_GameControllerClose(gamepad_);
                gamepad_ = nullptr;
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN: return ControllerButton(event);
        default: return;
    }
}

void InputMapper::Finger(const SDL_Event& event, const Letterbox& box, engine::Vector2 windowSize) {
    const auto& f = event.tfinger;
    const engine::Vector2 at = box.WindowToCanvas({f.x * windowSize.x, f.y * windowSize.y});
    const long long id = static_cast<long long>(f.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (ads_.PointerDown(at, canvasSize_)) return;
        int next = kFirstFinger;
        // One above the highest number still held, so a number in use is never given out twice.
        // With 1 and 2 down and 1 lifted, the next finger is 3; once all are up, counting restarts
        // at 1.
        for (const auto& [key, finger] : fingers_) next = std::max(next, finger + 1);
        fingers_[id] = next;
        // The role is given out only on a press. When the UI finger lifts, others already down do
        // not inherit it.
        if (uiFinger_ < 0 && !mouseDown_) uiFinger_ = id;
        return Pointer(next, Phase::Down, at, uiFinger_ == id);
    }
    const auto it = fingers_.find(id);
    // Unknown here means that an ad took the press.
    if (it == fingers_.end()) return;
    const bool up = event.type == SDL_FINGERUP;
    Pointer(it->second, up ? Phase::Up : Phase::Move, at, uiFinger_ == id);
    if (!up) return;
    // Cleared only after Pointer has sent the release, or the UI would never see its pointer go
    // up.
    if (uiFinger_ == id) uiFinger_ = -1;
    fingers_.erase(it);
}

// The wheel scrolls what lies under the mouse, wherever the mouse was last seen.
void InputMapper::Wheel(const SDL_Event& event, const Letterbox& box) {
    if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
    const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    pointer_.Wheel(box.WindowToCanvas(mouseAt_), flip * static_cast<float>(event.wheel.y));
}

void InputMapper::Key(const SDL_Event& event) {
    // Holding a key makes the system repeat its press; Input should get one press and one release.
    if (event.key.repeat) return;
    const auto key = KeyOf(event.key.keysym.scancode);
    if (!key) return;
    const bool down = event.type == SDL_KEYDOWN;
    engine::Input::Get().QueueKey(*key, down);
    if (down && *key == engine::Key::Escape) BackButton::Press();
}

// Calls the back button directly and queues no key, so code that polls Input for Escape does not
// see these buttons.
void InputMapper::ControllerButton(const SDL_Event& event) {
    const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
    if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_START ||
        button == SDL_CONTROLLER_BUTTON_BACK)
        BackButton::Press();
}

void InputMapper::PollGamepad() {
    auto& input = engine::Input::Get();
    // Without this a pad unplugged in mid-turn would leave its last steering value in force.
    if (!gamepad_) {
        input.ClearAxisOverride("Horizontal");
        input.ClearAxisOverride("Vertical");
        return;
    }
    const float steer = Axis(gamepad_, SDL_CONTROLLER_AXIS_LEFTX);
    // SDL's stick y grows downwards, so it is negated to make forward positive. Right trigger at 1
    // with the stick pulled back to 0.5 gives 0.5; both triggers fully pressed cancel to 0.
    const float pedal = std::clamp(-Axis(gamepad_, SDL_CONTROLLER_AXIS_LEFTY) +
                                       Axis(gamepad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) -
                                       Axis(gamepad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT),
                                   -1.0f, 1.0f);
    // A resting pad leaves the keyboard in charge.
    if (steer == 0)
        input.ClearAxisOverride("Horizontal");
    else
        input.SetAxisOverride("Horizontal", steer);
    // Each axis is released by itself, so a player can steer with the stick and drive with the
    // keys.
    if (pedal == 0)
        input.ClearAxisOverride("Vertical");
    else
        input.SetAxisOverride("Vertical", pedal);
}

}  // namespace frontend
