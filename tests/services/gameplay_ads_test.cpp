/*
 * Hands placement names to GameplayAds::Serve and compares the banner, the MREC and the number of
 * interstitials shown with a table. Serve receives the ad service along with two callbacks, which
 * the test points back at that same service, so their effect can be read from the SDK.
 */
#include <gtest/gtest.h>

#include "engine/sdk/AdMediation.h"
#include "services/AdsManager.h"
#include "services/GameplayAds.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::AdKind;
using services::AdsManager;
using services::GameplayAds;

class GameplayAdsTest : public testing_support::GameFixture {
protected:
    engine::AdMediation& sdk = engine::AdMediation::Get();
    AdsManager& ads() { return *AdsManager::Instance; }
    // An interstitial shown is loaded again after a while.
    bool InterstitialReady() {
        // Gives up after kReloadFrames frames, so an ad that does not load fails the caller's
        // assertion instead of hanging the test.
        for (int frame = 0; frame < kReloadFrames && !sdk.IsInterstitialReady(ads().Interstitial_adUnitId); ++frame)
            Step();
        return sdk.IsInterstitialReady(ads().Interstitial_adUnitId);
    }
    static constexpr int kReloadFrames = 600;
};

// Each placement of the gameplay panels, from the banner hidden and the MREC up.
TEST_F(GameplayAdsTest, EachPlacementSetsTheBannerTheMrecAndTheInterstitial) {
    struct Case {
        const char* placement;
        bool banner;
        bool mrec;
        bool interstitial;
    };
    RunUntilScene("MainMenu");
    const GameplayAds::Forwarders forwarders{[this] { ads().ShowBannerAd(); },
                                             [this] { ads().ShowInterstitialLoading(); }};
    for (const Case c : {Case{"gameplay", true, false, false}, Case{"pausepanel", false, true, true},
                         Case{"completepanel", false, true, false}, Case{"failpanel", false, true, false},
                         Case{"home", false, false, true}, Case{"next", false, false, true},
                         Case{"retry", false, false, true}, Case{"levels", false, true, false}}) {
        ads().HideBannerAd();
        ads().showRectBanner();
        ASSERT_TRUE(InterstitialReady()) << c.placement;
        // The SDK's count runs on across cases, so a case is judged by its increase: 1 for "home",
        // 0 for "gameplay".
        const int shown = sdk.showCount(AdKind::Interstitial);
        GameplayAds::Serve(ads(), c.placement, forwarders);
        EXPECT_EQ(sdk.bannerShowing(), c.banner) << c.placement;
        EXPECT_EQ(sdk.mrecShowing(), c.mrec) << c.placement;
        EXPECT_EQ(sdk.showCount(AdKind::Interstitial), shown + (c.interstitial ? 1 : 0)) << c.placement;
        // Ends the interstitial a case may have opened, so that it is not still up when the next
        // case begins.
        sdk.FinishShowing();
        Step();
    }
}

}  // namespace
