/*
 * Checks how the analytics components start and log, on the engine fixture, with frames stepped by
 * hand. The dependency check runs on a worker thread, so a test first calls WaitForCheck() and
 * then Step(): the wait ends the worker's part, and the frame after it hands the answer to the
 * components. Other tests cover the single EventLogManager across scene loads, the tracking
 * request made on iOS, and a check that throws at a fixed interval of frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/EventAnalytics.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "services/AdsManager.h"
#include "services/AnalyticsSdkInit.h"
#include "services/CrashReportingCheck.h"
#include "services/EventLogManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DependencyStatus;
using services::AdsManager;
using services::EventLogManager;

// Logged() compares whole lines, so this must equal the written line to the letter, status name
// included.
const std::string kUnresolved = "Could not resolve all event-analytics dependencies: UnavailableOther";

class AnalyticsStartupTest : public testing_support::EngineFixture {
protected:
    engine::EventAnalytics& events = engine::EventAnalytics::Get();

    // Counts equal lines instead of searching for one, so that a line written twice is told from a
    // line written once.
    int Logged(const std::string& line) {
        int count = 0;
        for (const auto& logged : engine::Log::Get().lines()) count += logged == line;
        return count;
    }
};

struct CheckCase {
    DependencyStatus status;
    std::string app;
    // Lines expected from one check; the test runs two checks after clearing the log and doubles
    // this.
    int errorLines;
};

class DependencyCheckTest : public AnalyticsStartupTest, public ::testing::WithParamInterface<CheckCase> {};

// The check answers on a worker thread; the handle or the error line appear
// only when the main thread's next frame takes the answer in.
TEST_P(DependencyCheckTest, IsAnsweredOnAWorkerAndTakenInOnTheMainThread) {
    const CheckCase c = GetParam();
    events.SetDependencyStatus(c.status);
    auto& ads = Create("AdsManager").AddComponent<AdsManager>();
    auto& logger = Create("EventLogManager").AddComponent<EventLogManager>();
    // Their first frames run the checks of start-up; once those are in, check again by hand.
    Step();
    events.WaitForCheck();
    Step();
    ASSERT_EQ(ads.app, c.app);
    // Emptied so that a handle seen later can come only from the checks started by hand. The log
    // is cleared for the same reason: error lines from start-up would be counted along with the
    // new ones.
    ads.app = logger.app = "";
    engine::Log::Get().Clear();
    ads.InitializeEventAnalytics();
    logger.InitializeEventAnalytics();
    // The worker is done after this, but no frame has run, so handles still empty here show that
    // the answer waits for the main thread.
    events.WaitForCheck();
    EXPECT_EQ(ads.app, "");
    EXPECT_EQ(logger.app, "");
    EXPECT_EQ(Logged(kUnresolved), 0) << "nothing is written from the worker";
    Step();
    EXPECT_EQ(ads.app, c.app);
    EXPECT_EQ(logger.app, c.app);
    // Extra frames would expose an answer taken in more than once. For UnavailableOther the count
    // stays at 2 * 1 = 2, one line from each component; for Available it is 0.
    Step(3);
    EXPECT_EQ(Logged(kUnresolved), 2 * c.errorLines) << "one line per check";
}

INSTANTIATE_TEST_SUITE_P(Statuses, DependencyCheckTest,
                         ::testing::Values(CheckCase{DependencyStatus::Available, "[DEFAULT]", 0},
                                           CheckCase{DependencyStatus::UnavailableOther, "", 1}));

TEST_F(AnalyticsStartupTest, EventsLoggedBeforeTheCheckEndsStillGo) {
    auto& ads = Create("AdsManager").AddComponent<AdsManager>();
    Step();
    // Sent between the frame that starts the check and the wait for its end. The event must arrive
    // exactly once, neither dropped nor sent again when the answer comes in.
    ads.LogEvent("ParkingModeStart");
    events.WaitForCheck();
    Step();
    EXPECT_EQ(events.events(), std::vector<std::string>{"ParkingModeStart"});
}

TEST_F(AnalyticsStartupTest, EventLogManagerSendsToTheEventSdkOnlyAndSwallowsItsExceptions) {
    auto& logger = Create("EventLogManager").AddComponent<EventLogManager>();
    logger.ShowDebugLogs = true;
    Step();
    logger.LogEvent("TaxiMode");
    EXPECT_EQ(events.events(), std::vector<std::string>{"TaxiMode"});
    EXPECT_TRUE(engine::ProgressionAnalytics::Get().designEvents().empty());
    EXPECT_EQ(Logged("Logging an Event: TaxiMode"), 1);
    // Makes the next event throw. The test expects LogEvent() to catch it and write the message
    // straight after its prefix.
    events.FailNextWith("quota");
    EXPECT_NO_THROW(logger.LogEvent("Lost"));
    EXPECT_EQ(Logged("Exception Generatedquota"), 1);
    logger.ShowDebugLogs = false;
    logger.LogEvent("Quiet");
    EXPECT_EQ(Logged("Logging an Event: Quiet"), 0);
}

TEST_F(AnalyticsStartupTest, ASecondEventLogManagerRemovesItselfAndTheFirstSurvivesLoads) {
    // The builder creates a manager on each load, so loading this scene twice brings a second one
    // in while the first is still alive.
    engine::SceneManager::Get().AddToBuildList(
        "One", [](engine::Scene& s) { s.CreateObject("EventLogManager").AddComponent<EventLogManager>(); });
    engine::SceneManager::Get().LoadScene(0);
    Step();
    EventLogManager* first = EventLogManager::Instance.get();
    // Two null pointers would pass the equality check further down, so a missing instance stops
    // the test here.
    ASSERT_NE(first, nullptr);
    engine::SceneManager::Get().LoadScene(0);
    Step(2);
    EXPECT_EQ(EventLogManager::Instance.get(), first);
    int managers = 0;
    for (auto* scene : engine::SceneManager::Get().loadedScenes())
        for (const auto& object : scene->objects()) managers += object->GetComponent<EventLogManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

struct TrackingCase {
    engine::RuntimePlatform platform;
    engine::TrackingStatus answer;
    int requests;
};

class ProgressionStartTest : public AnalyticsStartupTest, public ::testing::WithParamInterface<TrackingCase> {};

TEST_P(ProgressionStartTest, StartsOnActivationAskingForTrackingOnIosOnly) {
    auto& progression = engine::ProgressionAnalytics::Get();
    // Platform and tracking answer are set before the component is created, because its activation
    // is what reads them.
    engine::Application::Get().platform = GetParam().platform;
    progression.SetTrackingStatus(GetParam().answer);
    Create("AnalyticsSdkInit").AddComponent<services::AnalyticsSdkInit>();
    Step();
    EXPECT_TRUE(progression.initialized());
    EXPECT_EQ(progression.trackingRequests(), GetParam().requests);
}

using engine::RuntimePlatform;
using engine::TrackingStatus;
// The iOS rows run through four answers, refusals included, and expect one request for each. The
// test wants the SDK initialized in all rows, so the answer does not decide whether it starts.
INSTANTIATE_TEST_SUITE_P(Platforms, ProgressionStartTest,
                         ::testing::Values(TrackingCase{RuntimePlatform::Desktop, TrackingStatus::Denied, 0},
                                           TrackingCase{RuntimePlatform::Android, TrackingStatus::Denied, 0},
                                           TrackingCase{RuntimePlatform::IOS, TrackingStatus::NotDetermined, 1},
                                           TrackingCase{RuntimePlatform::IOS, TrackingStatus::Restricted, 1},
                                           TrackingCase{RuntimePlatform::IOS, TrackingStatus::Denied, 1},
                                           TrackingCase{RuntimePlatform::IOS, TrackingStatus::Authorized, 1}));

TEST_F(AnalyticsStartupTest, CrashCheckRaisesOnTheFirstFrameAndEverySixtyFirst) {
    // Driven by hand, outside a scene, so that the exception can be caught and tied to its frame
    // number.
    services::CrashReportingCheck check;
    check.Start();
    std::vector<int> raised;
    for (int frame = 1; frame <= 130; ++frame) {
        try {
            check.Update();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), services::CrashReportingCheck::kMessage);
            raised.push_back(frame);
        }
    }
    // The interval is 61 frames: 1 + 61 = 62 and 62 + 61 = 123, while the next, 184, lies past the
    // loop's end at 130. The frames in between must pass without a throw.
    EXPECT_EQ(raised, (std::vector<int>{1, 62, 123}));
}

}  // namespace
