#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace puzzle {

class DelegateEventChannel;
class PlayerMove;

// Announces on the channel that this car is selected: the car becomes a
// light dynamic body that a swipe can shove.
class PlayerSelected : public engine::Component {
public:
    static constexpr float kSelectedMass = 1;

    DelegateEventChannel* player_transfer = nullptr;
    engine::Ref<PlayerMove> player;

    void SelectedPlayer();
    void DeselectedPlayer();
};

}  // namespace puzzle
