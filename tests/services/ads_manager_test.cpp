/*
 * Runs the ad service inside the game and checks it from two sides: its own public flags and what
 * the mediation SDK reports as shown or hidden. The ad tests first run to the MainMenu scene, then
 * step further where an ad has to be loaded. The flag NotshowApOpen links steps that lie apart: an
 * interstitial or a rewarded request sets it, and the next return to the app clears it in place of
 * showing an app open ad. The closing tests turn to the quality setting and to the events sent to
 * both analytics objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/EventAnalytics.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/vehicle/VehicleSettings.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::AdKind;
using services::AdsManager;

class AdsManagerTest : public testing_support::GameFixture {
protected:
    engine::AdMediation& sdk = engine::AdMediation::Get();
    // Reads Instance at each call, so a test talks to whichever service holds that pointer at the
    // time.
    AdsManager& ads() { return *AdsManager::Instance; }

    // Leaves the app and comes back, as a player switching apps does.
    void SwitchAway() {
        // A frame runs on both sides of the return: the first lets the game see the background
        // state, the second lets the return be handled before a test reads its counts.
        engine::Application::Get().SetInBackground(true);
        Step();
        engine::Application::Get().SetInBackground(false);
        Step();
    }
    // The frame after the ad ends is part of the helper, because the flag checks that follow rely
    // on the return having been handled.
    void CloseAd() {
        sdk.FinishShowing();
        Step();
    }
};

// The same request is made before and after the menu loads. The early one has to leave the
// service's flag alone as well as the SDK, so that the flag does not report an MREC that is not
// up.
TEST_F(AdsManagerTest, MrecWaitsForTheMenu) {
    ads().showRectBanner();
    EXPECT_FALSE(ads().isSmartBannerShowed);
    EXPECT_FALSE(sdk.mrecShowing());
    RunUntilScene("MainMenu");
    ads().showRectBanner();
    EXPECT_TRUE(ads().isSmartBannerShowed);
    EXPECT_TRUE(sdk.mrecShowing());
}

// Follows NotshowApOpen through two returns. The interstitial sets it, closing that ad uses it up
// with the app open count still at 0, and the later switch away finds it clear, so the count goes
// to 1.
TEST_F(AdsManagerTest, InterstitialsOwnReturnIsConsumedTheNextShowsAnAppOpenAd) {
    RunUntilScene("MainMenu");
    StepSeconds(1);
    ASSERT_TRUE(sdk.IsInterstitialReady(ads().Interstitial_adUnitId));
    ads().ShowInterstitialLoading();
    EXPECT_TRUE(ads().NotshowApOpen);
    CloseAd();
    EXPECT_FALSE(ads().NotshowApOpen) << "its own return consumed it";
    EXPECT_EQ(sdk.showCount(AdKind::AppOpen), 0);
    StepSeconds(1);
    SwitchAway();
    EXPECT_EQ(sdk.showCount(AdKind::AppOpen), 1);
}

// The second check comes two seconds later with no further switch away: the ad has ended by then,
// and a count still at 1 shows that its end did not lead to another.
TEST_F(AdsManagerTest, AppOpenAdsOwnReturnOpensNoSecondOne) {
    RunUntilScene("MainMenu");
    StepSeconds(1);
    SwitchAway();
    ASSERT_EQ(sdk.showCount(AdKind::AppOpen), 1);
    StepSeconds(2);
    EXPECT_EQ(sdk.showCount(AdKind::AppOpen), 1);
    EXPECT_FALSE(sdk.showing());
}

TEST_F(AdsManagerTest, RewardedRequestWithNoAdStillSuppressesTheNextAppOpen) {
    // Turned off before the game runs to the menu, so that rewarded loads on the way there find no
    // ad. The request alone then sets the flag, and the next return spends it.
    sdk.SetFill(AdKind::Rewarded, false);
    RunUntilScene("MainMenu");
    StepSeconds(1);
    ads().ShowRewardedVideoAd();
    EXPECT_TRUE(ads().NotshowApOpen);
    EXPECT_FALSE(sdk.showing());
    SwitchAway();
    EXPECT_EQ(sdk.showCount(AdKind::AppOpen), 0);
    EXPECT_FALSE(ads().NotshowApOpen);
}

TEST_F(AdsManagerTest, AppOpenShowPutsTheMrecAndBannerBack) {
    RunUntilScene("MainMenu");
    StepSeconds(1);
    // With this panel open and the MREC asked for, both ads come back. The next test does neither,
    // and there the banner returns alone.
    menu::MenuManager::instance->SettingsPanel->SetActive(true);
    ads().showRectBanner();
    // Taken as a baseline, since the way to the menu may already have hidden the MREC; what counts
    // is the one hide made by the show.
    const int mrecHides = sdk.hideCount(AdKind::Mrec);
    ads().ShowOpenAdIfAvailable();
    EXPECT_EQ(sdk.hideCount(AdKind::Mrec), mrecHides + 1);
    EXPECT_TRUE(sdk.mrecShowing()) << "shown again at once, not when the ad closes";
    EXPECT_TRUE(sdk.bannerShowing());
    EXPECT_TRUE(ads().isSmartBannerShowed);
    EXPECT_FALSE(ads().ishidingFromOpen);
    EXPECT_FALSE(ads().canShowApOpen);
    EXPECT_TRUE(engine::Log::Get().Contains("Showing app open ad."));
}

TEST_F(AdsManagerTest, AppOpenShowOnTheMainPanelBringsBackOnlyTheBanner) {
    RunUntilScene("MainMenu");
    StepSeconds(1);
    ads().ShowOpenAdIfAvailable();
    EXPECT_TRUE(sdk.bannerShowing());
    EXPECT_FALSE(sdk.mrecShowing());
}

TEST_F(AdsManagerTest, SecondServiceRemovesItselfAndTheFirstKeepsItsFlags) {
    RunUntilScene("MainMenu");
    // Set by hand as a mark: it would be lost if the second service took over or reset the first.
    ads().NotshowApOpen = true;
    AdsManager* first = &ads();
    AdsManager::Place(engine::SceneManager::Get().GetActiveScene());
    Step();
    EXPECT_EQ(AdsManager::Instance.get(), first);
    EXPECT_TRUE(first->NotshowApOpen);
    int services = 0;
    // Looks through the loaded scenes, not just the active one, because the first service may live
    // in another scene than the one the second was placed in.
    for (auto* scene : engine::SceneManager::Get().loadedScenes())
        for (const auto& object : scene->objects()) services += object->GetComponent<AdsManager>() != nullptr;
    EXPECT_EQ(services, 1);
}

TEST_F(AdsManagerTest, QualityChangeNeedsEnoughMemory) {
    struct Case {
        int memoryMb;
        int code;
        int quality;
        float sensitivity;
    };
    const int initialQuality = engine::Application::Get().qualityLevel();
    // The limit includes 1800 MB: with code 6, 1799 changes nothing, while 1800 gives quality 6
    // and sensitivity 3. Code 2 raises the sensitivity to 5 even at 1000 MB and leaves the quality
    // alone; code 4 changes neither, even at 4000 MB.
    const Case cases[] = {{1799, 6, initialQuality, 1.0f},
                          {1800, 6, 6, 3.0f},
                          {1000, 2, initialQuality, 5.0f},
                          {4000, 4, initialQuality, 1.0f}};
    for (const auto& c : cases) {
        // These settings are global and outlast a case. Without the reset, the sensitivity of 5
        // from the third case would still stand in the fourth, which expects 1.
        engine::Application::Get().SetQualityLevel(initialQuality);
        engine::VehicleSettings::Get().uiButtonSensitivity = 1.0f;
        engine::Device::Get().OverrideSystemMemory(c.memoryMb);
        ads().QualityChange(c.code);
        EXPECT_EQ(engine::Application::Get().qualityLevel(), c.quality) << c.memoryMb << " MB, code " << c.code;
        EXPECT_FLOAT_EQ(engine::VehicleSettings::Get().uiButtonSensitivity, c.sensitivity) << c.memoryMb;
    }
}

TEST_F(AdsManagerTest, LogEventFeedsBothAnalyticsAndSwallowsTheirExceptions) {
    ads().ShowDebugLogs = true;
    ads().LogEvent("ParkingModeStart");
    EXPECT_EQ(engine::EventAnalytics::Get().events().back(), "ParkingModeStart");
    EXPECT_EQ(engine::ProgressionAnalytics::Get().designEvents().back(), "ParkingModeStart");
    EXPECT_TRUE(engine::Log::Get().Contains("Logging an Event: ParkingModeStart"));
    // An exception that escaped LogEvent() would end the test here, so reaching the log check
    // shows it was caught. Its text follows the prefix with no space between.
    engine::EventAnalytics::Get().FailNextWith("offline");
    ads().LogEvent("Broken");
    EXPECT_TRUE(engine::Log::Get().Contains("Exception Generatedoffline"));
}

// Each impression is two named events, "ad_impression_custom" first; a
// rewarded ad counts only when it fails to display.
TEST_F(AdsManagerTest, SdkCallbacksLogTheirImpressions) {
    RunUntilScene("MainMenu");
    struct Case {
        const char* callback;
        std::function<void()> fire;
        std::vector<std::string> events;
    };
    const std::string unit = "unit";
    const Case cases[] = {
        {"banner revenue",
         [&] { sdk.callbacks(AdKind::Banner).revenuePaid(unit); },
         {"ad_impression_custom", "ad_impression_banner"}},
        {"MREC revenue",
         [&] { sdk.callbacks(AdKind::Mrec).revenuePaid(unit); },
         {"ad_impression_custom", "ad_impression_MRec"}},
        {"interstitial displayed",
         [&] { sdk.callbacks(AdKind::Interstitial).displayed(unit); },
         {"ad_impression_custom", "ad_impression_Interstitial"}},
        {"rewarded display failed",
         [&] { sdk.callbacks(AdKind::Rewarded).displayFailed(unit, "broken"); },
         {"ad_impression_custom", "ad_impression_Rewarded"}},
        {"rewarded displayed",
         [&] {
             // The callback may be unset, so it is tested before the call; set or not, no event
             // may come of it.
             if (sdk.callbacks(AdKind::Rewarded).displayed) sdk.callbacks(AdKind::Rewarded).displayed(unit);
         },
         {}},
    };
    auto& analytics = engine::EventAnalytics::Get();
    for (const auto& c : cases) {
        // The lists are compared whole, order included, so whatever earlier cases or the way to
        // the menu logged has to go first.
        analytics.ClearEvents();
        engine::ProgressionAnalytics::Get().Clear();
        c.fire();
        EXPECT_EQ(analytics.events(), c.events) << c.callback;
        EXPECT_EQ(engine::ProgressionAnalytics::Get().designEvents(), c.events) << c.callback;
    }
}

}  // namespace
