#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace menu {

// A gameplay scene's pause panel: while it is up, its sliders set and store
// the master and music volumes. The scene's controller puts the stored values
// on the sliders at start, so opening the panel changes nothing by itself.
class PausePanel : public engine::Component {
public:
    engine::Ref<engine::Slider> vol;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> bg_source;  // background sound, at the music level

    void Update() override;
};

}  // namespace menu
