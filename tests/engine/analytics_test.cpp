/*
 * Checks two analytics recorders that keep events in memory and append them as JSON lines to a
 * file in a given folder. Tests log through a recorder, then parse the file from disk and compare
 * it with the in-memory lists. The fixture gives each test its own temporary folder and deletes it
 * afterwards. Other tests cover write failures, injected exceptions, the dependency check's worker
 * thread and the tracking permission answer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/EventAnalytics.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::DependencyStatus;
using engine::EventAnalytics;
using engine::ProgressionAnalytics;
using engine::ProgressionStatus;
using engine::TrackingStatus;

// A name JSON must escape: a quote, a backslash and a control character.
const std::string kAwkwardName = "say \"hi\" \\ path\tend";

class AnalyticsTest : public testing_support::EngineFixture {
protected:
    // The process id and test name keep tests running in parallel out of each other's folders.
    // Leftovers are removed because the files are appended to, and old lines would upset the
    // counts. The folder is not created here, so a successful write also shows that the recorder
    // creates it.
    AnalyticsTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("busline-analytics-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
    }
    ~AnalyticsTest() override { fs::remove_all(dir_); }

    // A missing file gives an empty list, while a malformed line throws and fails the test. The
    // parser rejects a raw tab inside a string, so kAwkwardName gets through only if it was
    // escaped when written.
    std::vector<nlohmann::json> ReadLines(const std::string& file) const {
        std::ifstream in(dir_ / file);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    fs::path dir_;
};

TEST_F(AnalyticsTest, EventsAreKeptAndWrittenAsJsonLines) {
    EventAnalytics analytics(dir_);
    analytics.LogEvent("level_start");
    // Moves the clock between the two events; otherwise their times could be equal and the strict
    // comparison below would fail.
    Step(3);
    analytics.LogEvent(kAwkwardName);
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"level_start", kAwkwardName}));

    // The recorder is still alive here, so each line has to reach the disk by the time LogEvent
    // returns, not when the object is destroyed.
    const auto lines = ReadLines("events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_EQ(lines[1]["event"], kAwkwardName);
    EXPECT_LT(lines[0]["t"].get<double>(), lines[1]["t"].get<double>()) << "stamped with the real clock";
}

TEST_F(AnalyticsTest, FileIsAppendedToAcrossRuns) {
    // Each temporary is destroyed at the end of its statement, which makes the two lines act like
    // separate runs. Opening the file with truncation would lose "first".
    EventAnalytics{dir_}.LogEvent("first");
    EventAnalytics{dir_}.LogEvent("second");
    const auto lines = ReadLines("events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "second");
}

TEST_F(AnalyticsTest, UnwritableFolderKeepsEventsInMemoryAndLogs) {
    // A regular file occupies the folder's path, so neither the folder nor a file inside it can be
    // created. The temporary stream closes at the end of the statement.
    std::ofstream(dir_.string() + "-file") << "a file where the folder should be";
    const fs::path blocked = dir_.string() + "-file";
    EventAnalytics analytics(blocked);
    analytics.LogEvent("a");
    analytics.LogEvent("b");
    // The blocking file lies beside dir_, not inside it, so the fixture's cleanup would miss it.
    fs::remove(blocked);
    EXPECT_EQ(analytics.events().size(), 2u);
    int complaints = 0;
    // Counts only the recorder's own lines by their prefix. Two events were logged, so a complaint
    // for each would give 2 instead of 1.
    for (const auto& line : engine::Log::Get().lines()) complaints += line.starts_with("[EventAnalytics]") ? 1 : 0;
    EXPECT_EQ(complaints, 1) << "logged once, not per event";
}

TEST_F(AnalyticsTest, FailNextWithThrowsOnceWithoutRecording) {
    EventAnalytics events(dir_);
    events.FailNextWith("disk on fire");
    // The inner handler checks the message and rethrows, so that EXPECT_THROW can still check the
    // type. It also fails if nothing is thrown.
    EXPECT_THROW(
        {
            try {
                events.LogEvent("lost");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "disk on fire");
                throw;
            }
        },
        std::runtime_error);
    // The injected failure is used up by one call. The lost event must be missing from both the
    // memory list and the file, so each holds exactly one entry.
    events.LogEvent("kept");
    EXPECT_EQ(events.events(), std::vector<std::string>{"kept"});
    EXPECT_EQ(ReadLines("events.jsonl").size(), 1u);

    ProgressionAnalytics progression(dir_);
    progression.Initialize();
    progression.FailNextWith("no");
    EXPECT_THROW(progression.NewDesignEvent("lost"), std::runtime_error);
    progression.NewDesignEvent("kept");
    EXPECT_EQ(progression.designEvents(), std::vector<std::string>{"kept"});
}

TEST_F(AnalyticsTest, DependencyCheckReportsFromAWorkerThread) {
    struct Case {
        DependencyStatus status;
        std::string defaultApp;
    };
    for (const auto& test :
         {Case{DependencyStatus::UnavailableOther, ""}, Case{DependencyStatus::Available, "[DEFAULT]"}}) {
        EventAnalytics analytics({});
        analytics.SetDependencyStatus(test.status);
        // The plain variables below are written by the worker before this flag is set and read
        // only after it is seen as true. That order makes them safe to share without a lock, so
        // the flag must remain the last write in the callback.
        std::atomic<bool> reported = false;
        DependencyStatus seen{};
        std::thread::id reporter;
        analytics.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
            seen = status;
            reporter = std::this_thread::get_id();
            reported = true;
        });
        // Waits at least ten seconds in one-millisecond sleeps before giving up, so a check that
        // never reports fails the test instead of hanging it.
        constexpr int kMaxPolls = 10000;
        for (int poll = 0; poll < kMaxPolls && !reported; ++poll)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Stops the test here if no report came, since the values read below would not have been
        // filled in.
        ASSERT_TRUE(reported);
        EXPECT_EQ(seen, test.status);
        EXPECT_NE(reporter, std::this_thread::get_id());
        // The default app exists only after an Available result, and it must be in place by the
        // time the callback reports.
        EXPECT_EQ(analytics.defaultApp(), test.defaultApp);
    }
}

TEST_F(AnalyticsTest, DestructionWaitsForARunningCheck) {
    // Declared outside the inner block so that it outlives the recorder whose callbacks increase
    // it. Leaving the block has to wait for both checks; a destructor that abandoned one would
    // leave the count below 2.
    std::atomic<int> reports = 0;
    {
        EventAnalytics analytics({});
        analytics.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++reports; });
        analytics.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++reports; });
    }
    EXPECT_EQ(reports, 2);
}

TEST_F(AnalyticsTest, ProgressionEventsAreKeptAndWritten) {
    ProgressionAnalytics analytics(dir_);
    analytics.Initialize();
    analytics.NewProgressionEvent(ProgressionStatus::Start, "Level 3");
    analytics.NewProgressionEvent(ProgressionStatus::Fail, kAwkwardName);
    analytics.NewDesignEvent("shop_open");
    const std::vector<engine::ProgressionEvent> expected{{ProgressionStatus::Start, "Level 3"},
                                                         {ProgressionStatus::Fail, kAwkwardName}};
    EXPECT_EQ(analytics.progressionEvents(), expected);
    EXPECT_EQ(analytics.designEvents(), std::vector<std::string>{"shop_open"});

    // Progression and design events share one file in call order, so the design event is the third
    // line. The two kinds are told apart by their keys.
    const auto lines = ReadLines("progression.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["progression"], "start");
    EXPECT_EQ(lines[1]["name"], kAwkwardName);
    EXPECT_EQ(lines[2]["design"], "shop_open");

    // Checked on the in-memory lists only; the file is not read again.
    analytics.Clear();
    EXPECT_TRUE(analytics.progressionEvents().empty());
    EXPECT_TRUE(analytics.designEvents().empty());
}

// Nothing about the device or the player is written: a name and a time, no more.
TEST_F(AnalyticsTest, FilesHoldEventNamesAndTimesOnly) {
    EventAnalytics events(dir_);
    ProgressionAnalytics progression(dir_);
    events.LogEvent("ParkingModeStart");
    progression.NewProgressionEvent(ProgressionStatus::Complete, "level_complete_parking_1");
    progression.NewDesignEvent("ParkingModeStart");
    // The JSON object type keeps its keys sorted, so the expected lists are alphabetical whatever
    // order the fields were written in. Comparing whole lists makes any added field fail the test.
    const auto keys = [](const nlohmann::json& line) {
        std::vector<std::string> names;
        for (const auto& [key, value] : line.items()) names.push_back(key);
        return names;
    };
    const auto eventLines = ReadLines("events.jsonl");
    const auto progressionLines = ReadLines("progression.jsonl");
    ASSERT_EQ(eventLines.size(), 1u);
    ASSERT_EQ(progressionLines.size(), 2u);
    EXPECT_EQ(keys(eventLines[0]), (std::vector<std::string>{"event", "t"}));
    EXPECT_EQ(keys(progressionLines[0]), (std::vector<std::string>{"name", "progression", "t"}));
    EXPECT_EQ(keys(progressionLines[1]), (std::vector<std::string>{"design", "t"}));
}

TEST_F(AnalyticsTest, StatusNamesRoundTrip) {
    for (auto status : {ProgressionStatus::Start, ProgressionStatus::Complete, ProgressionStatus::Fail})
        EXPECT_EQ(engine::ProgressionStatusFromName(engine::ProgressionStatusName(status)), status);
    // Matching is case sensitive: the written form is "start", so the capitalized name gives an
    // empty optional.
    EXPECT_FALSE(engine::ProgressionStatusFromName("Start").has_value());
}

TEST_F(AnalyticsTest, TrackingAuthorizationAnswersWithTheChosenStatus) {
    ProgressionAnalytics analytics({});
    for (auto status : {TrackingStatus::NotDetermined, TrackingStatus::Restricted, TrackingStatus::Denied,
                        TrackingStatus::Authorized}) {
        analytics.SetTrackingStatus(status);
        std::vector<TrackingStatus> answers;
        // The answer arrives before the request returns, as no frame is stepped in between.
        // Collecting answers in a list also catches a callback that runs twice.
        analytics.RequestTrackingAuthorization([&](TrackingStatus answer) { answers.push_back(answer); });
        EXPECT_EQ(answers, std::vector<TrackingStatus>{status});
    }
}

}  // namespace
