/*
 * Picks a clip where there are several and starts it on the caller's source.
 */
#include "puzzle/SoundsManager.h"

#include "engine/core/Random.h"

namespace puzzle {

engine::Ref<SoundsManager> SoundsManager::instance;

void SoundsManager::Awake() { instance = this; }

SoundsManager::Clip SoundsManager::AnyOf(const std::vector<Clip>& clips) {
    // Play treats the null clip as nothing to play.
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(engine::Random::Get().Range(0, static_cast<int>(clips.size())))];
}

void SoundsManager::Play(engine::AudioSource* source, const Clip& clip) {
    if (!source) return;
    // Volume is restored even when the checks below skip the sound.
    source->volume = 1;
    if (!clip || source->mute) return;
    source->clip = clip;
    source->loop = false;
    source->Play();
}

}  // namespace puzzle
