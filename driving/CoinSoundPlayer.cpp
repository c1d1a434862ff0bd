/*
 * Plays the coin clip once per call, or nothing if source or clip is unset.
 */
#include "driving/CoinSoundPlayer.h"

#include "engine/audio/AudioSource.h"

namespace driving {

void CoinSoundPlayer::PlaySound() {
    if (Src && clip) Src->PlayOneShot(clip);
}

}  // namespace driving
