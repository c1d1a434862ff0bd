#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace puzzle {

// A simple splash: the logo for DelayTime seconds, then SceneName; with
// ShowConsent, a consent pop-up first until the player accepts it once.
class SplashScript : public engine::Component {
public:
    static constexpr const char* kConsentKey = "GdprAccepted";

    bool ShowConsent = false;
    std::string SceneName;
    float DelayTime = 0;
    engine::Ref<engine::GameObject> GdprPopUp;
    engine::Ref<engine::GameObject> Logo;

    void Awake() override;
    void GDRP_yes();

private:
    void ShowLogo();
    engine::Routine Splash();
};

}  // namespace puzzle
