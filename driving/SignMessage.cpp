/*
 * Shows the sign's sentence and plays its sound when the player's bus enters the trigger.
 */
#include "driving/SignMessage.h"

#include "driving/RuleZone.h"
#include "engine/audio/AudioSource.h"

namespace driving {

void SignMessage::OnTriggerEnter(engine::Collider& other) {
    if (!RuleZone::IsPlayer(other)) return;
    RuleZone::Tell(texttype, textmessage);
    if (!sound) return;
    // Stopped first so that a repeat pass starts the sound afresh.
    sound->Stop();
    sound->Play();
}

}  // namespace driving
