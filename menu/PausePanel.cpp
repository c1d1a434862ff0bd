#include "menu/PausePanel.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/PrefsStore.h"

namespace menu {

// Each slider on its own: a panel with only a music slider (driving's) still sets the music.
void PausePanel::Update() {
    auto& prefs = engine::PrefsStore::Get();
    if (vol) {
        engine::AudioListener::Get().SetVolume(vol->value());
        prefs.SetFloat("volume", vol->value());
    }
    if (!musicSlider) return;
    const float music = musicSlider->value();
    if (musicSource) musicSource->volume = music;
    if (bg_source) bg_source->volume = music;
    prefs.SetFloat("music", music);
}

}  // namespace menu
