#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/RewardRow.h"
#include "services/SceneAdHooks.h"

namespace services {

class AdsManager;

// The ad service's part in the flow of both gameplay scenes, which their
// controllers share: what each placement of their panels asks of it, and
// the hooks they register.
class GameplayAds {
public:
    // The scene's own forwarders that the placements call: its ShowBanner
    // and ShowInterstitialNew.
    struct Forwarders {
        std::function<void()> showBanner;
        std::function<void()> showInterstitial;
    };
    // Fires `placement`: "gameplay" shows the banner and takes the MREC down;
    // "pausepanel" puts the MREC up and offers an interstitial;
    // "completepanel" and "failpanel" put the MREC up; "home", "next" and
    // "retry" take it down and offer an interstitial. Any other does nothing.
    static void Serve(AdsManager& ads, const std::string& placement, const Forwarders& scene);
    // The scene's own reward rows, tried before the garage's look rows; the
    // MREC comes back after an app-open ad while one of `mrecPanels` is up.
    static SceneAdHooks Hooks(std::vector<RewardRow> rows, std::vector<RewardRow> looks,
                              std::initializer_list<const engine::Ref<engine::GameObject>*> mrecPanels);
    static bool IsUp(const engine::Ref<engine::GameObject>& panel);
    // Forgets that the MREC was shown, so the next panel that wants it shows it again.
    static void ClearMrecMemory();
};

}  // namespace services
