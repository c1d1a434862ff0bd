/*
 * Awake has to run before a horn can sound: it publishes the instance, finds the audio source on
 * its object and fills the clip list. Each press then draws an index and plays that clip.
 */
#include "utilities/SoundControl.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace utilities {
namespace {

// Clips are drawn by position, so reordering these names changes which horns can sound.
constexpr const char* kHornClips[] = {"HornSounds/horn_city", "HornSounds/horn_coach", "HornSounds/horn_double",
                                      "HornSounds/horn_mini", "HornSounds/horn_truck"};

}  // namespace

engine::Ref<SoundControl> SoundControl::sndMan;

void SoundControl::Awake() {
    sndMan = this;
    audiosrc = gameObject().GetComponent<engine::AudioSource>();
    hornsounds = HornSounds();
}

void SoundControl::playeButtonSounds() {
    randomSounds = engine::Random::Get().Range(0, kHornChoices);
    // The clip list is public and may be shorter than the draw: with two clips, a draw of 3 stays
    // silent.
    if (!audiosrc || static_cast<std::size_t>(randomSounds) >= hornsounds.size()) return;
    audiosrc->PlayOneShot(hornsounds[static_cast<std::size_t>(randomSounds)]);
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundControl::HornSounds() {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const char* name : kHornClips) clips.push_back(engine::AudioClip::Named(name, kHornSeconds));
    return clips;
}

}  // namespace utilities
