/*
 * Makes the car light and non-kinematic before announcing it, so listeners on the channel receive
 * a body that already answers to pushes; deselecting only announces null.
 */
#include "puzzle/PlayerSelected.h"

#include "puzzle/DelegateEventChannel.h"
#include "puzzle/PlayerMove.h"

namespace puzzle {

void PlayerSelected::SelectedPlayer() {
    if (player && player->Car) {
        player->Car->SetMass(kSelectedMass);
        player->Car->SetKinematic(false);
    }
    if (player_transfer) player_transfer->player_transfer.Invoke(player.get());
}

void PlayerSelected::DeselectedPlayer() {
    if (player_transfer) player_transfer->player_transfer.Invoke(nullptr);
}

}  // namespace puzzle
