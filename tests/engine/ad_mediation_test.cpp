#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediation.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AdKind;
using engine::AdMediation;
using engine::AdOutcome;
using testing_support::EngineFixture;

constexpr const char* kUnit = "unit-1";
// Latency in frames at 60 frames per second, the rate used for every seconds-to-frames conversion
// here. A load is pending after kLoadFrames - 1 steps and done after one more, so tests can check
// both sides of the boundary.
constexpr int kLoadFrames = static_cast<int>(AdMediation::kDefaultLoadSeconds * 60);
// Must stay equal to the ad's length in frames: tests step kAdFrames - 1 and expect the ad still
// up, then one more and expect it gone.
constexpr int kAdFrames = 60;  // AdMediation::kAdSeconds

// The per-kind entry points of one full-screen ad kind.
struct FullScreenApi {
    // Picks the callbacks, counters and fill setting, while the pointers below pick the methods.
    // The two must describe the same kind, or a test would watch one kind while driving another.
    AdKind kind;
    void (AdMediation::*load)(const std::string&);
    bool (AdMediation::*ready)(const std::string&) const;
    void (AdMediation::*show)(const std::string&);
};

// Named constants rather than inline parameters, because tests of a single kind use them directly
// as well as the parameterized suite.
const FullScreenApi kInterstitial{AdKind::Interstitial, &AdMediation::LoadInterstitial,
                                  &AdMediation::IsInterstitialReady, &AdMediation::ShowInterstitial};
const FullScreenApi kRewarded{AdKind::Rewarded, &AdMediation::LoadRewardedAd, &AdMediation::IsRewardedAdReady,
                              &AdMediation::ShowRewardedAd};
const FullScreenApi kAppOpen{AdKind::AppOpen, &AdMediation::LoadAppOpenAd, &AdMediation::IsAppOpenAdReady,
                             &AdMediation::ShowAppOpenAd};

// The banner-like kinds' entry points.
struct SlotApi {
    // As with the full-screen table, the kind has to match the methods beside it. There is no load
    // entry, since creating a slot is what starts its load, and the showing query takes no unit id
    // because it answers for the kind as a whole.
    AdKind kind;
    void (AdMediation::*create)(const std::string&, engine::BannerPosition);
    void (AdMediation::*show)(const std::string&);
    void (AdMediation::*hide)(const std::string&);
    bool (AdMediation::*showingNow)() const;
};

// Wraps the member-pointer calls so that test bodies read the same for every kind. The helpers all
// act on kUnit, so one test never mixes units.
class AdMediationTest : public EngineFixture {
protected:
    AdMediation& ads = AdMediation::Get();
    engine::Application& app = engine::Application::Get();

    // Goes online by letting the whole start-up latency pass. The assertion returns from this
    // helper only, not from the calling test, so after a failure here the later expectations fail
    // too.
    void StartSdk() {
        ads.Initialize();
        StepSeconds(AdMediation::kInitializeSeconds);
        ASSERT_TRUE(ads.initialized());
    }
    void Load(const FullScreenApi& api) { (ads.*api.load)(kUnit); }
    bool Ready(const FullScreenApi& api) const { return (ads.*api.ready)(kUnit); }
    void Show(const FullScreenApi& api) { (ads.*api.show)(kUnit); }
    void CreateSlot(const SlotApi& api) { (ads.*api.create)(kUnit, engine::BannerPosition::TopCenter); }
    void ShowSlot(const SlotApi& api) { (ads.*api.show)(kUnit); }
    void HideSlot(const SlotApi& api) { (ads.*api.hide)(kUnit); }
    bool SlotShowing(const SlotApi& api) const { return (ads.*api.showingNow)(); }
    // Leaves one ad ready with the currently set latency assumed to be the default. Call it before
    // JournalCallbacks when "loaded" should not appear in the journal.
    void LoadToReady(const FullScreenApi& api) {
        Load(api);
        Step(kLoadFrames);
        ASSERT_TRUE(Ready(api));
    }
    // Writes every callback of a kind and every focus change to the journal, in order.
    void JournalCallbacks(AdKind kind) {
        // Held by reference so that the assignments change the mediation's own callbacks; a copy
        // would leave the journal empty.
        auto& callbacks = ads.callbacks(kind);
        callbacks.loaded = [this](const std::string&) { journal.push_back("loaded"); };
        callbacks.displayed = [this](const std::string&) { journal.push_back("displayed"); };
        callbacks.revenuePaid = [this](const std::string&) { journal.push_back("revenue"); };
        callbacks.hidden = [this](const std::string&) { journal.push_back("hidden"); };
        callbacks.loadFailed = [this](const std::string&, const std::string& error) {
            journal.push_back("load failed: " + error);
        };
        callbacks.displayFailed = [this](const std::string&, const std::string& error) {
            journal.push_back("display failed: " + error);
        };
        callbacks.receivedReward = [this](const std::string&, const std::string& label, int amount) {
            journal.push_back(fmt::format("reward {} {}", amount, label));
        };
        // The callbacks above are replaced on a second call, but this listener is appended. Call
        // the helper once per test, or each focus change is journaled twice.
        app.focusChanged.push_back(
            [this](bool inBackground) { journal.push_back(inBackground ? "background" : "foreground"); });
    }
};

// GetParam() supplies the kind under test, and the suite instantiation further down lists the
// kinds that run.
class FullScreenKindTest : public AdMediationTest, public ::testing::WithParamInterface<FullScreenApi> {};
class SlotKindTest : public AdMediationTest, public ::testing::WithParamInterface<SlotApi> {};

// Every kind must survive the trip to its name and back. Names are lower case and matched exactly,
// so "Rewarded" is refused, and unknown input gives an empty optional rather than a default kind.
TEST(AdKindNames, RoundTripAndRejectUnknown) {
    for (AdKind kind : {AdKind::Banner, AdKind::Mrec, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
        EXPECT_EQ(engine::AdKindFromName(engine::AdKindName(kind)), kind) << engine::AdKindName(kind);
    EXPECT_EQ(engine::AdKindName(AdKind::AppOpen), std::string("appopen"));
    EXPECT_FALSE(engine::AdKindFromName("Rewarded").has_value());
    EXPECT_FALSE(engine::AdKindFromName("").has_value());
}

TEST_F(AdMediationTest, InitializedNotificationComesAfterTheLatency) {
    int notified = 0;
    ads.onInitialized.push_back([&] { ++notified; });
    ads.Initialize();
    // Stops one frame short of the latency, which pins the notification to an exact frame: nothing
    // has happened yet here, and the single Step() below completes start-up.
    Step(static_cast<int>(AdMediation::kInitializeSeconds * 60) - 1);
    EXPECT_FALSE(ads.initialized());
    EXPECT_EQ(notified, 0);
    Step();
    EXPECT_TRUE(ads.initialized());
    ads.Initialize();
    // Gives a wrongly repeated notification time to arrive before the count is checked.
    Step(kLoadFrames);
    EXPECT_EQ(notified, 1) << "a second Initialize does not notify again";
}

TEST_F(AdMediationTest, InitializeOfflineDoesNothingAndLoadsFail) {
    // Has to come before Initialize, which is the call whose offline behaviour is tested.
    engine::Device::Get().SetReachability(engine::NetworkReachability::NotReachable);
    int notified = 0;
    ads.onInitialized.push_back([&] { ++notified; });
    // Taken just before Initialize, so the later comparison shows that neither the refused start
    // nor the failed load wrote a log line. The load failure is reported through the callback
    // alone.
    const auto logLines = engine::Log::Get().lines().size();
    ads.Initialize();
    JournalCallbacks(AdKind::Interstitial);
    Load(kInterstitial);
    Step(kLoadFrames);
    EXPECT_FALSE(ads.initialized());
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(engine::Log::Get().lines().size(), logLines);
    EXPECT_FALSE(Ready(kInterstitial));
    EXPECT_EQ(journal, std::vector<std::string>{"load failed: not initialized"});
}

// The request is made first and is kept until start-up finishes. Only kLoadFrames are stepped in
// total, so the start-up latency must not be added on top of the load's own.
TEST_F(AdMediationTest, LoadRequestedBeforeStartUpWaitsForTheSdk) {
    Load(kAppOpen);
    ads.Initialize();
    Step(kLoadFrames);
    EXPECT_TRUE(Ready(kAppOpen));
}

TEST_P(FullScreenKindTest, LoadIsReadyAfterItsLatencyOfRealTimeEvenWithTimeStopped) {
    StartSdk();
    JournalCallbacks(GetParam().kind);
    // With a scale of 0 the scaled clock stands still, so a load timed by it would never finish.
    engine::Time::Get().SetTimeScale(0);
    for (const int frames : {kLoadFrames, 3 * 60}) {
        // The latency is set before the request it applies to. In the second pass 180 frames
        // become 3.0 seconds, so the ad is still pending after 179 steps and ready on the 180th.
        ads.SetLoadSeconds(frames / 60.0);
        journal.clear();
        Load(GetParam());
        Step(frames - 1);
        EXPECT_FALSE(Ready(GetParam())) << frames;
        EXPECT_TRUE(journal.empty());
        Step();
        EXPECT_TRUE(Ready(GetParam())) << frames;
        EXPECT_EQ(journal, std::vector<std::string>{"loaded"});
        // Uses up the ad, as the next pass starts by expecting the unit not to be ready. The
        // journal entries this adds are cleared at the top of the loop.
        Show(GetParam());
        ads.FinishShowing();
    }
}

TEST_P(FullScreenKindTest, NoFillFailsTheLoadOfThatKindOnly) {
    StartSdk();
    JournalCallbacks(GetParam().kind);
    ads.SetFill(GetParam().kind, false);
    Load(GetParam());
    // Any different kind will do as the control. The interstitial test takes the rewarded kind and
    // the other two take the interstitial. Only the tested kind is journaled, so the control's
    // successful load leaves no entry.
    const FullScreenApi& other = GetParam().kind == AdKind::Interstitial ? kRewarded : kInterstitial;
    Load(other);
    Step(kLoadFrames);
    EXPECT_FALSE(Ready(GetParam()));
    EXPECT_TRUE(Ready(other));
    EXPECT_EQ(journal, std::vector<std::string>{std::string("load failed: ") + AdMediation::kErrorNoFill});
}

TEST_P(FullScreenKindTest, ShowConsumesTheAdAndHidesBeforeTheAppReturns) {
    StartSdk();
    LoadToReady(GetParam());
    JournalCallbacks(GetParam().kind);
    ads.ClearEvents();
    // Without a reward the rewarded kind produces the same journal as the other two, which lets
    // all three share one expected list.
    ads.SetOutcome(AdOutcome::NoReward);
    Show(GetParam());
    EXPECT_FALSE(Ready(GetParam()));
    EXPECT_EQ(ads.showing(), GetParam().kind);
    EXPECT_TRUE(app.inBackground());

    // Read after Show, when the app is already in the background. The exact comparison below
    // requires that the scaled clock does not move at all during the next 59 frames.
    const double scaledBefore = engine::Time::Get().time();
    Step(kAdFrames - 1);
    EXPECT_TRUE(app.inBackground());
    EXPECT_EQ(engine::Time::Get().time(), scaledBefore) << "the scene's clock stops behind the ad";
    Step();
    EXPECT_FALSE(ads.showing().has_value());
    EXPECT_FALSE(app.inBackground());
    // "hidden" comes before "foreground", so code reacting to the closed ad runs while the app
    // still counts as being in the background. Going to the background likewise follows
    // "displayed" and "revenue".
    const std::vector<std::string> expected{"displayed", "revenue", "background", "hidden", "foreground"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(ads.showCount(GetParam().kind), 1);
    EXPECT_EQ(ads.hideCount(GetParam().kind), 1);
    std::vector<std::string> events;
    for (const auto& event : ads.events())
        events.push_back(fmt::format("{} {}", engine::AdKindName(event.kind), event.what));
    const std::string kind = engine::AdKindName(GetParam().kind);
    // The event log is separate from the callbacks: it records the show request itself but has no
    // entry for the revenue callback.
    EXPECT_EQ(events, (std::vector<std::string>{kind + " show", kind + " displayed", kind + " hidden"}));
}

// Nothing was loaded, so the one journal entry also proves that no focus change was sent. A
// refused show does not add to the show count either.
TEST_P(FullScreenKindTest, ShowWhenNotReadyOnlyFailsTheDisplay) {
    StartSdk();
    JournalCallbacks(GetParam().kind);
    Show(GetParam());
    EXPECT_FALSE(app.inBackground());
    EXPECT_FALSE(ads.showing().has_value());
    EXPECT_EQ(ads.showCount(GetParam().kind), 0);
    EXPECT_EQ(journal, std::vector<std::string>{std::string("display failed: ") + AdMediation::kErrorNotReady});
}

TEST_P(FullScreenKindTest, HoldStaysUpUntilFinished) {
    StartSdk();
    LoadToReady(GetParam());
    ads.SetOutcome(AdOutcome::Hold);
    Show(GetParam());
    // 300 frames is five times the normal length, so an ad that still ended by itself would be
    // gone by now. Only FinishShowing closes it.
    Step(kAdFrames * 5);
    EXPECT_EQ(ads.showing(), GetParam().kind);
    EXPECT_TRUE(app.inBackground());
    ads.FinishShowing();
    EXPECT_FALSE(ads.showing().has_value());
    EXPECT_FALSE(app.inBackground());
    EXPECT_EQ(ads.hideCount(GetParam().kind), 1);
}

// Uses the kind's name as the test suffix, which gives readable names such as
// Kinds/FullScreenKindTest.<test>/rewarded instead of an index.
INSTANTIATE_TEST_SUITE_P(Kinds, FullScreenKindTest, ::testing::Values(kInterstitial, kRewarded, kAppOpen),
                         [](const auto& info) { return std::string(engine::AdKindName(info.param.kind)); });

// The outcome alone decides the reward; closing the ad early neither cancels nor grants it. Where
// one is paid, it arrives before "hidden". Hold appears only with an early finish because it would
// otherwise never close.
TEST_F(AdMediationTest, RewardedPaysOnlyWhenTheOutcomeSaysSo) {
    struct Case {
        AdOutcome outcome;
        bool finishEarly;
        std::vector<std::string> expected;
    };
    const std::string reward = fmt::format("reward {} {}", AdMediation::kRewardAmount, AdMediation::kRewardLabel);
    const std::vector<Case> cases{
        {AdOutcome::Reward, false, {reward, "hidden"}},
        {AdOutcome::NoReward, false, {"hidden"}},
        {AdOutcome::Reward, true, {reward, "hidden"}},
        {AdOutcome::NoReward, true, {"hidden"}},
        {AdOutcome::Hold, true, {"hidden"}},
    };
    StartSdk();
    auto& callbacks = ads.callbacks(AdKind::Rewarded);
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("outcome {} early {}", static_cast<int>(test.outcome), test.finishEarly));
        LoadToReady(kRewarded);
        // Belongs to a single pass, so both callbacks are set again each time to capture the
        // current list.
        std::vector<std::string> seen;
        callbacks.receivedReward = [&](const std::string&, const std::string& label, int amount) {
            seen.push_back(fmt::format("reward {} {}", amount, label));
        };
        callbacks.hidden = [&](const std::string&) { seen.push_back("hidden"); };
        ads.SetOutcome(test.outcome);
        Show(kRewarded);
        // Frame 30 is halfway through the ad. The further 60 frames carry an ordinary ad past its
        // end at frame 60, and after an early finish they show that the original end does not fire
        // a second "hidden" or reward.
        Step(kAdFrames / 2);
        if (test.finishEarly) ads.FinishShowing();
        Step(kAdFrames);
        EXPECT_EQ(seen, test.expected);
        EXPECT_FALSE(ads.showing().has_value());
    }
}

TEST_F(AdMediationTest, ASecondShowWhileOneIsUpFailsAndLeavesTheFirstAlone) {
    StartSdk();
    LoadToReady(kInterstitial);
    LoadToReady(kRewarded);
    Show(kInterstitial);
    // Installed after the first show so that its move to the background is not journaled. What
    // remains is the refusal of the second show.
    JournalCallbacks(AdKind::Rewarded);
    Show(kRewarded);
    EXPECT_EQ(ads.showing(), AdKind::Interstitial);
    EXPECT_TRUE(Ready(kRewarded)) << "a refused show does not consume the ad";
    EXPECT_EQ(journal, std::vector<std::string>{std::string("display failed: ") + AdMediation::kErrorAnotherShowing});
}

TEST_F(AdMediationTest, HiddenCallbackCanRequestTheNextLoad) {
    StartSdk();
    LoadToReady(kInterstitial);
    // Loads from inside the hidden callback, so the mediation must accept a new request for the
    // same unit while it is still closing the old ad. The latency counts from that moment: not
    // ready at the end of the ad, ready kLoadFrames later.
    ads.callbacks(AdKind::Interstitial).hidden = [this](const std::string& unitId) { ads.LoadInterstitial(unitId); };
    Show(kInterstitial);
    Step(kAdFrames);
    EXPECT_FALSE(Ready(kInterstitial));
    Step(kLoadFrames);
    EXPECT_TRUE(Ready(kInterstitial));
}

TEST_F(AdMediationTest, HiddenCallbackThatShowsTheNextAdKeepsTheAppInTheBackground) {
    StartSdk();
    LoadToReady(kInterstitial);
    LoadToReady(kAppOpen);
    // The app-open ad goes up within the interstitial's hidden callback, before the app would
    // return. The closing code must notice that another ad is showing and stay in the background.
    // At frame 60 the second ad is up, and only at frame 120 does the app come back.
    ads.callbacks(AdKind::Interstitial).hidden = [this](const std::string&) { Show(kAppOpen); };
    Show(kInterstitial);
    Step(kAdFrames);
    EXPECT_EQ(ads.showing(), AdKind::AppOpen);
    EXPECT_TRUE(app.inBackground());
    Step(kAdFrames);
    EXPECT_FALSE(app.inBackground());
}

TEST_F(AdMediationTest, CallbackMayReplaceItselfWhileRunning) {
    StartSdk();
    int loads = 0;
    auto& callbacks = ads.callbacks(AdKind::Rewarded);
    // The lambda clears the slot it was called from and then still reads its captures. That works
    // only if the caller keeps the callable alive for the whole call, for instance by running a
    // copy. The captured marker string makes the read after the reset meaningful.
    callbacks.loaded = [&, marker = std::string(kUnit)](const std::string& unitId) {
        callbacks.loaded = {};
        loads += unitId == marker ? 1 : 0;
    };
    LoadToReady(kRewarded);
    EXPECT_EQ(loads, 1);
}

TEST_F(AdMediationTest, LoadsCompleteWhileTheAppIsInTheBackground) {
    StartSdk();
    // Puts the app in the background without an ad, separating load progress from the showing
    // state.
    app.SetInBackground(true);
    Load(kRewarded);
    Step(kLoadFrames);
    EXPECT_TRUE(Ready(kRewarded));
}

// Runs without starting the SDK, as an unknown unit is refused either way. The refusal is visible
// only as a new log line, not in the show count.
TEST_P(SlotKindTest, ShowOfAnUncreatedUnitLogsAndDoesNothing) {
    const auto logLines = engine::Log::Get().lines().size();
    ShowSlot(GetParam());
    EXPECT_FALSE(SlotShowing(GetParam()));
    EXPECT_EQ(ads.showCount(GetParam().kind), 0);
    EXPECT_GT(engine::Log::Get().lines().size(), logLines);
}

TEST_P(SlotKindTest, ShownFollowsTheLastRequestWhateverTheFill) {
    StartSdk();
    JournalCallbacks(GetParam().kind);
    // Set before the slot is created, because creation is the only load request in this test and
    // its failure is what the journal expects.
    ads.SetFillAll(false);
    CreateSlot(GetParam());
    ShowSlot(GetParam());
    // Showing is true at once, before the load has an answer, and stays true after it fails. It
    // reflects the last show or hide request, not whether an ad was received.
    EXPECT_TRUE(SlotShowing(GetParam()));
    Step(kLoadFrames);
    EXPECT_TRUE(SlotShowing(GetParam())) << "an unfilled slot still draws its card";
    EXPECT_EQ(journal, std::vector<std::string>{std::string("load failed: ") + AdMediation::kErrorNoFill});
    HideSlot(GetParam());
    EXPECT_FALSE(SlotShowing(GetParam()));
    EXPECT_EQ(ads.showCount(GetParam().kind), 1);
    EXPECT_EQ(ads.hideCount(GetParam().kind), 1);
    // Unlike a full-screen ad, a slot leaves the app in front; the journal above holds no focus
    // change either.
    EXPECT_FALSE(app.inBackground());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SlotKindTest,
                         ::testing::Values(SlotApi{AdKind::Banner, &AdMediation::CreateBanner, &AdMediation::ShowBanner,
                                                   &AdMediation::HideBanner, &AdMediation::bannerShowing},
                                           SlotApi{AdKind::Mrec, &AdMediation::CreateMrec, &AdMediation::ShowMrec,
                                                   &AdMediation::HideMrec, &AdMediation::mrecShowing}),
                         [](const auto& info) { return std::string(engine::AdKindName(info.param.kind)); });

TEST_F(AdMediationTest, BannerKeepsItsPositionAndBackground) {
    StartSdk();
    ads.CreateBanner(kUnit, engine::BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(kUnit, engine::Color::black());
    const auto& slot = ads.banners().at(kUnit);
    EXPECT_EQ(slot.position, engine::BannerPosition::BottomCenter);
    EXPECT_EQ(slot.background, engine::Color::black());
    // Banners and mrecs are kept in separate maps, so creating one under a unit id does not create
    // the other.
    EXPECT_TRUE(ads.mrecs().empty());
}

}  // namespace
