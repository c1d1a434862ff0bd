/*
 * Switches audio sources on or off, skipping empty refs; engine clips are named by member pointers
 * and looked up on the given bus.
 */
#include "services/GameplayAudio.h"

namespace services {

void GameplayAudio::Enable(const engine::Ref<engine::AudioSource>& source, bool enabled) {
    if (source) source->SetEnabled(enabled);
}

void GameplayAudio::EnableEngine(const engine::Vehicle& bus, std::initializer_list<EngineClip> clips, bool enabled) {
    for (const auto clip : clips) Enable(bus.*clip, enabled);
}

}  // namespace services
