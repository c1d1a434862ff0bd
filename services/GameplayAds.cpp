/*
 * Translates the gameplay scenes' panel names into ad calls and builds the hooks their controllers
 * register. Serve looks a placement up in one table and acts on its row, sending banner and
 * interstitial through the scene's forwarders and the MREC straight to the service.
 */
#include "services/GameplayAds.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "services/AdsManager.h"

namespace services {
namespace {

// What a placement asks, in this order: the banner shown, the MREC up or
// down, an interstitial offered.
struct Placement {
    const char* name;
    // False means the banner is left as it is, not hidden.
    bool banner;
    bool mrecUp;
    bool interstitial;
};

constexpr Placement kPlacements[] = {
    {"gameplay", true, false, false},  {"pausepanel", false, true, true}, {"completepanel", false, true, false},
    {"failpanel", false, true, false}, {"home", false, false, true},      {"next", false, false, true},
    {"retry", false, false, true},
};

}  // namespace

void GameplayAds::Serve(AdsManager& ads, const std::string& placement, const Forwarders& scene) {
    // Names must match exactly, including case. For "pausepanel" the row leaves the banner, puts
    // the MREC up and then offers the interstitial.
    const auto* row = std::find_if(std::begin(kPlacements), std::end(kPlacements),
                                   [&placement](const Placement& p) { return placement == p.name; });
    if (row == std::end(kPlacements)) return;
    if (row->banner) scene.showBanner();
    if (row->mrecUp)
        ads.showRectBanner();
    else
        ads.hideRectBanner();
    if (row->interstitial) scene.showInterstitial();
}

SceneAdHooks GameplayAds::Hooks(std::vector<RewardRow> rows, std::vector<RewardRow> looks,
                                std::initializer_list<const engine::Ref<engine::GameObject>*> mrecPanels) {
    SceneAdHooks hooks;
    hooks.rewardRows = std::move(rows);
    for (auto& row : looks) hooks.rewardRows.push_back(std::move(row));
    // Keeps pointers to the controller's refs, which must outlive these hooks. The panels are read
    // at each call, so a ref filled in later still counts.
    hooks.mrecPanelUp = [panels = std::vector(mrecPanels)] {
        return std::any_of(panels.begin(), panels.end(), [](const auto* panel) { return IsUp(*panel); });
    };
    return hooks;
}

bool GameplayAds::IsUp(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

void GameplayAds::ClearMrecMemory() {
    // Only the flag changes; an MREC on screen stays there, but an app-open ad won't bring it back
    // until showRectBanner sets the flag again.
    if (auto* ads = AdsManager::Instance.get()) ads->isSmartBannerShowed = false;
}

}  // namespace services
