/*
 * Checks when the ad service asks for its next ad: at once after one closes or fails to display,
 * and after a growing delay when a load fails. The first fixture puts the service alone in a scene
 * and reads the simulated SDK's event log, where a failed load followed by a new load marks a
 * retry. The delays follow retryAttempt, a counter shared by interstitial and rewarded ads. The
 * second fixture launches the whole game with no network and looks at what the service leaves
 * undone.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediation.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::AdKind;
using services::AdsManager;

// The ad service alone in a scene, its SDK started and its first ads loaded.
class AdLoadingTest : public testing_support::EngineFixture {
protected:
    engine::AdMediation& sdk = engine::AdMediation::Get();

    void SetUp() override {
        engine::SceneManager::Get().AddToBuildList("Splash", [](engine::Scene& s) { AdsManager::Place(s); });
        engine::SceneManager::Get().LoadScene(0);
        Step();
        // Covers the SDK's start and then one default load, with a tenth of a second to spare. The
        // two assertions below stop a test that would otherwise begin with no ad ready.
        StepSeconds(engine::AdMediation::kInitializeSeconds + engine::AdMediation::kDefaultLoadSeconds + 0.1);
        ASSERT_TRUE(sdk.IsInterstitialReady(ads().Interstitial_adUnitId));
        ASSERT_TRUE(sdk.IsRewardedAdReady(ads().Rewarded_AdUnitId));
    }
    AdsManager& ads() { return *AdsManager::Instance; }
    // Shows the ready ad of a kind and closes it; the close asks for the next one.
    void ShowAndClose(AdKind kind) {
        if (kind == AdKind::Interstitial) ads().ShowInterstitialLoading();
        if (kind == AdKind::Rewarded) ads().ShowRewardedVideoAd();
        ASSERT_EQ(sdk.showing(), kind);
        sdk.FinishShowing();
    }
    // Steps until `failures` loads of the kind have failed and been asked
    // again; gives, for each, the scaled seconds from the failure to the retry.
    std::vector<double> RetryDelays(AdKind kind, std::size_t failures) {
        std::vector<double> delays;
        // Starts at the end of the log, so events from before the call are not taken for retries.
        std::size_t seen = sdk.events().size();
        // Negative means that no failure is waiting for its retry. A load seen in that state, such
        // as one whose failure came before this call, is passed over.
        double failedAt = -1;
        // 18,000 frames, or five minutes at 60 a second. The longest sequence asked for, 2 + 4 + 8
        // + 16 + 32 + 64 + 64 = 190 s plus the loads, fits; if retries stop coming, the loop ends
        // with a short list.
        constexpr int kMaxFrames = 60 * 60 * 5;
        for (int frame = 0; frame < kMaxFrames && delays.size() < failures; ++frame) {
            Step();
            const auto& events = sdk.events();
            for (; seen < events.size(); ++seen) {
                if (events[seen].kind != kind) continue;
                const double now = engine::Time::Get().time();
                if (events[seen].what == "load failed") failedAt = now;
                if (events[seen].what == "load" && failedAt >= 0) {
                    delays.push_back(now - failedAt);
                    failedAt = -1;
                }
            }
        }
        return delays;
    }
};

void ExpectDelays(const std::vector<double>& found, const std::vector<double>& wanted) {
    // The sizes must agree before the loop indexes both lists; a run that gave up early ends here.
    ASSERT_EQ(found.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i)
        EXPECT_NEAR(found[i], wanted[i], 2 * testing_support::kFrame) << "retry " << i + 1;
}

TEST_F(AdLoadingTest, FailedLoadsBackOffToSixtyFourSeconds) {
    sdk.SetFill(AdKind::Interstitial, false);
    ShowAndClose(AdKind::Interstitial);
    // The delay is 2 to the power of the attempt: 2 s after the first failure and 64 s after the
    // sixth. The seventh would give 128 s but is held at 64.
    ExpectDelays(RetryDelays(AdKind::Interstitial, 7), {2, 4, 8, 16, 32, 64, 64});
    EXPECT_EQ(ads().retryAttempt, 7) << "the counter goes on; only the exponent stops";
}

// One counter serves both kinds: a rewarded ad that loads resets the interstitial's back-off.
TEST_F(AdLoadingTest, ALoadOfEitherKindResetsTheBackOff) {
    sdk.SetFill(AdKind::Interstitial, false);
    ShowAndClose(AdKind::Interstitial);
    ExpectDelays(RetryDelays(AdKind::Interstitial, 3), {2, 4, 8});
    ShowAndClose(AdKind::Rewarded);
    StepSeconds(engine::AdMediation::kDefaultLoadSeconds + 0.1);
    ASSERT_TRUE(sdk.IsRewardedAdReady(ads().Rewarded_AdUnitId));
    EXPECT_EQ(ads().retryAttempt, 0);
    // Without the reset these failures would carry on with longer delays; they start over at 2 s.
    ExpectDelays(RetryDelays(AdKind::Interstitial, 2), {2, 4});
}

TEST_F(AdLoadingTest, ARetryDueWhilePausedWaitsForPlay) {
    const auto rewardedLoads = [this] {
        int loads = 0;
        for (const auto& event : sdk.events()) loads += event.kind == AdKind::Rewarded && event.what == "load";
        return loads;
    };
    sdk.SetFill(AdKind::Rewarded, false);
    ShowAndClose(AdKind::Rewarded);
    StepSeconds(engine::AdMediation::kDefaultLoadSeconds + 0.1);
    ASSERT_EQ(ads().retryAttempt, 1);
    const int loads = rewardedLoads();
    engine::Time::Get().SetTimeScale(0);
    // The wait is far longer than the 2 s due after a first failure, so a retry that ran on real
    // time would show up in the count.
    StepSeconds(30);
    EXPECT_EQ(rewardedLoads(), loads);
    engine::Time::Get().SetTimeScale(1);
    StepSeconds(2.1);
    EXPECT_EQ(rewardedLoads(), loads + 1) << "retried 2 s into play";
}

TEST_F(AdLoadingTest, HiddenAndDisplayFailedReloadAtOnceWithoutTouchingTheCounter) {
    // Set by hand to a value other than 0, so that a reset or an increment by the close or the
    // failed display would be noticed. The loads that finish afterwards are what bring it back to
    // 0.
    ads().retryAttempt = 3;
    ShowAndClose(AdKind::Interstitial);
    ads().ShowRewardedVideoAd();
    ASSERT_EQ(sdk.showing(), AdKind::Rewarded);
    sdk.FinishShowing();
    ads().ShowRewardedVideoAd();  // nothing loaded yet: the display fails and reloads
    EXPECT_EQ(ads().retryAttempt, 3);
    StepSeconds(engine::AdMediation::kDefaultLoadSeconds + 0.1);
    EXPECT_TRUE(sdk.IsInterstitialReady(ads().Interstitial_adUnitId));
    EXPECT_TRUE(sdk.IsRewardedAdReady(ads().Rewarded_AdUnitId));
    EXPECT_EQ(ads().retryAttempt, 0);
}

// Offline at launch the SDK never starts in this run: nothing is created or
// requested but the app-open ads, which fail, and coming online changes nothing.
class OfflineLaunchTest : public testing_support::GameFixture {
protected:
    // The network has to be gone before the test launches the game, because coming online later
    // does not start the SDK.
    void SetUp() override { engine::Device::Get().SetReachability(engine::NetworkReachability::NotReachable); }
    void TearDown() override { menu::MenuManager::ResetSession(); }
};

TEST_F(OfflineLaunchTest, NoAdIsEverReadyAndARewardedRequestPaysNothing) {
    auto& sdk = engine::AdMediation::Get();
    RunUntilScene("MainMenu");
    engine::Device::Get().SetReachability(engine::NetworkReachability::ReachableViaLocalArea);
    StepSeconds(10);
    EXPECT_FALSE(sdk.initialized());
    EXPECT_TRUE(sdk.banners().empty());
    EXPECT_TRUE(sdk.mrecs().empty());
    int appOpenFailures = 0;
    for (const auto& event : sdk.events()) {
        EXPECT_EQ(event.kind, AdKind::AppOpen) << event.what;
        appOpenFailures += event.what == "load failed";
    }
    // Makes sure the loop above had events to look at; with an empty log its checks would pass
    // unseen.
    EXPECT_GE(appOpenFailures, 1);
    auto& menu = *menu::MenuManager::instance;
    menu.FreeLevelAd();
    StepSeconds(2);
    EXPECT_FALSE(sdk.showing().has_value());
    // The request leaves freeLevel set although no ad was shown, so the stored levels value is
    // what shows that nothing was paid.
    EXPECT_TRUE(menu.freeLevel);
    EXPECT_EQ(engine::PrefsStore::Get().GetInt("levels"), 0);
    // The failed app-open loads do not count towards the back-off of the other two kinds.
    EXPECT_EQ(AdsManager::Instance->retryAttempt, 0);
}

}  // namespace
