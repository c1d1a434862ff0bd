/*
 * Applies and stores both slider values on every frame. Both sliders are required: if either is
 * missing, neither volume is touched.
 */
#include "menu/PausePanel.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/PrefsStore.h"

namespace menu {

void PausePanel::Update() {
    if (!vol || !musicSlider) return;
    auto& prefs = engine::PrefsStore::Get();
    engine::AudioListener::Get().SetVolume(vol->value());
    prefs.SetFloat("volume", vol->value());
    const float music = musicSlider->value();
    if (musicSource) musicSource->volume = music;
    if (bg_source) bg_source->volume = music;
    prefs.SetFloat("music", music);
}

}  // namespace menu
