/*
 * Turns a drag of the first touch into one shove of the selected car, which arrives over the event
 * channel. Update stores where a touch began, Recognize compares later positions with it, and Move
 * passes the result to the car. Recognizing a swipe clears FingerDown, so it takes a new touch to
 * shove again.
 */
#include "puzzle/SwapDetection.h"

#include "engine/input/Input.h"
#include "puzzle/DelegateEventChannel.h"
#include "puzzle/PlayerMove.h"

namespace puzzle {

engine::Ref<SwapDetection> SwapDetection::Instance;

void SwapDetection::OnEnable() {
    if (!player_transfer) return;
    // Removed first because being disabled does not unsubscribe: a second enable would otherwise
    // add a second handler.
    player_transfer->player_transfer.Remove(*this);
    player_transfer->player_transfer.Add(*this, [this](PlayerMove* car) { Selected_Car(car); });
}

void SwapDetection::OnDestroy() {
    if (player_transfer) player_transfer->player_transfer.Remove(*this);
}

void SwapDetection::Start() { Instance = this; }

void SwapDetection::Selected_Car(PlayerMove* car) { SelectedPlayer = car; }

void SwapDetection::Update() {
    const auto& input = engine::Input::Get();
    if (!FingerDown) {
        if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
        const auto at = input.GetTouch(0).position;
        StartPos = {at.x, at.y, 0};
        FingerDown = true;
    }
    if (input.touchCount() == 0) return;
    const Swipe swipe = Recognize();
    if (swipe == Swipe::None) return;
    FingerDown = false;
    if (!PlayerCanSwap || !SelectedPlayer) return;
    Move(swipe);
    // Cleared before Rearm starts, so this cannot overwrite the true that Rearm sets.
    PlayerCanSwap = false;
    StartRoutine(Rearm());
}

SwapDetection::Swipe SwapDetection::Recognize() const {
    const auto p = engine::Input::Get().GetTouch(0).position;
    const auto d = static_cast<float>(pixelDistToDetect);
    // Vertical wins when both axes qualify: from (100, 100) to (130, 120) with 20 pixels is Up.
    if (p.y >= StartPos.y + d) return Swipe::Up;
    if (p.y <= StartPos.y - d) return Swipe::Down;
    if (p.x >= StartPos.x + d) return Swipe::Right;
    if (p.x <= StartPos.x - d) return Swipe::Left;
    return Swipe::None;
}

// A swipe across the car's axis moves nothing.
void SwapDetection::Move(Swipe swipe) {
    PlayerMove& car = *SelectedPlayer;
    const bool vertical = swipe == Swipe::Up || swipe == Swipe::Down;
    if (vertical ? !car.up_down : !car.left_right) return;
    if (swipe == Swipe::Up || swipe == Swipe::Right)
        car.moveRight();
    else
        car.moveLeft();
    // Raised for any swipe along the car's axis; whether the car found room is not asked here.
    if (player_transfer) player_transfer->Add_Move.Invoke();
}

engine::Routine SwapDetection::Rearm() {
    co_await engine::WaitRealtime{0};
    PlayerCanSwap = true;
}

}  // namespace puzzle
