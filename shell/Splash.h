#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace shell {

// The splash's controller: keeps the screen awake, shows the loading panel,
// offers an app-open ad 5 s in on every launch but the first, and loads the
// main menu 3 s after that. The loading bar fills across the whole wait
// and the load: the waits fill kWaitShare of it, the menu's load the rest.
class Splash : public engine::Component {
public:
    static constexpr double kAppOpenOfferSeconds = 5.0;
    static constexpr double kMenuLoadSeconds = 3.0;
    static constexpr float kWaitShare = 0.8f;

    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::GameObject> PrivacyPanel;
    engine::Ref<engine::Image> LodingImg;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;

    void OnEnable() override;
    void Update() override;

    void SubmitBtnClick();
    void PolicyLinkOpen();

private:
    // The loading sequence runs once, however early the accept button is pressed.
    void StartLoadingSequence();
    engine::Routine ActiveLoading();
    engine::Routine Loading();

    bool loadingStarted_ = false;
    double loadingSince_ = -1;  // game time the loading panel came up
};

}  // namespace shell
