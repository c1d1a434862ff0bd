#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace puzzle {

class DelegateEventChannel;
class PlayerMove;

// Reads the first touch and recognizes a swipe once it has travelled
// pixelDistToDetect pixels up, down, right or left (tested in that order)
// from where it began; a recognized swipe shoves the selected car if it
// answers that axis. The detector does not look at the game state.
class SwapDetection : public engine::Component {
public:
    static engine::Ref<SwapDetection> Instance;

    DelegateEventChannel* player_transfer = nullptr;
    engine::Vector3 StartPos;
    int pixelDistToDetect = 20;
    bool FingerDown = false;
    engine::Ref<PlayerMove> SelectedPlayer;
    bool PlayerCanSwap = true;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Selected_Car(PlayerMove* car);

private:
    enum class Swipe { None, Up, Down, Right, Left };
    Swipe Recognize() const;
    void Move(Swipe swipe);
    engine::Routine Rearm();
};

}  // namespace puzzle
