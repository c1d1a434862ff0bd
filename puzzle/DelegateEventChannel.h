#pragma once

#include "puzzle/Multicast.h"

namespace puzzle {

class PlayerMove;

// The puzzle's shared event channel: an asset that lives outside every scene,
// so its subscriber lists outlive a reload of "ParkingJam". Each subscriber
// adds itself when enabled and removes itself when destroyed.
class DelegateEventChannel {
public:
    // The one channel the cars, the swipe detector, the exit and the level share.
    static DelegateEventChannel& Shared();

    // This car is now selected; null: no car is.
    Multicast<PlayerMove*> player_transfer;
    // How many cars have just left the lot.
    Multicast<int> Add_Count;
    // A swipe has just driven a car (into a blocker too): the lot's move count.
    Multicast<> Add_Move;
};

}  // namespace puzzle
