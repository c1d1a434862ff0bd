#include <gtest/gtest.h>

#include "engine/sdk/AdMediation.h"
#include "tests/parking/ParkingFixture.h"

namespace {

using engine::AdKind;

// After an app-open ad in a parking level, the parking controller's panel
// check decides what comes back: the MREC with the banner on a result or
// pause panel that had it up, the banner alone while driving.
class ParkingAppOpenTest : public parking_testing::ParkingFixture {
protected:
    engine::AdMediation& sdk = engine::AdMediation::Get();
    services::AdsManager& ads() { return *services::AdsManager::Instance; }

    void ShowAppOpen() {
        const auto& unit = ads().AppOpenAdUnitId;
        for (int frame = 0; frame < 600 && !sdk.IsAppOpenAdReady(unit); ++frame) Step();
        ASSERT_TRUE(sdk.IsAppOpenAdReady(unit));
        ads().ShowOpenAdIfAvailable();
        ASSERT_EQ(sdk.showing(), AdKind::AppOpen);
    }
};

TEST_F(ParkingAppOpenTest, APanelThatHadTheMrecGetsItBack) {
    sdk.SetFill(AdKind::Interstitial, false);
    Play(0);
    StepSeconds(1);  // the ad SDK is up and the MREC exists
    Manager().OnPause();
    StepSeconds(0.2);
    ASSERT_TRUE(Manager().PausePanel->activeSelf());
    ASSERT_TRUE(sdk.mrecShowing());
    ShowAppOpen();
    EXPECT_TRUE(sdk.mrecShowing());
    EXPECT_TRUE(sdk.bannerShowing());
}

TEST_F(ParkingAppOpenTest, WhileDrivingOnlyTheBannerComesBack) {
    Play(0);
    ShowAppOpen();
    EXPECT_FALSE(sdk.mrecShowing());
    EXPECT_TRUE(sdk.bannerShowing());
}

}  // namespace
