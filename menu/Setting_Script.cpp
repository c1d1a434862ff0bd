/*
 * Without a slider, the master volume is left as it is.
 */
#include "menu/Setting_Script.h"

#include "engine/audio/AudioListener.h"

namespace menu {

void Setting_Script::Update() {
    if (Sound) engine::AudioListener::Get().SetVolume(Sound->value());
}

}  // namespace menu
