/*
 * Checks the application's handling of URLs, background changes and quality level, and the
 * device's memory size and vibration. URL cases run through one parameterised test that compares
 * the list of opened URLs and the log before and after the call. The focus tests let components
 * and a listener write into one shared journal, so that a single comparison covers who was called,
 * with what value and in which order. Application and log are reached as shared instances, while
 * the device tests build their own device.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Application;
using engine::Log;
using ::testing::ElementsAre;
using ::testing::StartsWith;

struct UrlCase {
    // Becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    std::string url;
    bool opens;
};

class OpenUrlTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(OpenUrlTest, OnlyPlainHttpAndHttpsUrlsAreOpened) {
    const auto& [name, url, opens] = GetParam();
    auto& app = Application::Get();
    // Taken before the call, so the checks below measure only what OpenURL adds: no line when it
    // opens, exactly one when it refuses.
    const std::size_t logged = Log::Get().lines().size();

    EXPECT_EQ(app.OpenURL(url), opens);
    if (opens) {
        EXPECT_THAT(app.openedUrls(), ElementsAre(url));
        EXPECT_EQ(Log::Get().lines().size(), logged);
        return;
    }
    EXPECT_TRUE(app.openedUrls().empty());
    // Must be an ASSERT: with no line added, back() below would read an older line or an empty
    // list.
    ASSERT_EQ(Log::Get().lines().size(), logged + 1);
    const std::string& line = Log::Get().lines().back();
    EXPECT_THAT(line, StartsWith("[Application] refused to open"));
    // The cast matters where char is signed: bytes from 0x80 up would be negative and wrongly
    // count as control characters.
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }))
        << "a refused URL must not break the log into several lines";
}

// The Nul case passes its length because a plain literal would end at the zero byte and become a
// valid URL: 20 characters up to the last slash, the zero and the x make 22.
INSTANTIATE_TEST_SUITE_P(Urls, OpenUrlTest,
                         ::testing::Values(UrlCase{"Http", "http://example.com", true},
                                           UrlCase{"HttpsWithPathAndQuery", "https://example.com/bus?id=3&x=%20", true},
                                           UrlCase{"UpperCaseScheme", "HTTPS://EXAMPLE.COM", true},
                                           UrlCase{"MixedCaseScheme", "hTtP://example.com", true},
                                           UrlCase{"File", "file:///etc/passwd", false},
                                           UrlCase{"JavaScript", "javascript:alert(1)", false},
                                           UrlCase{"Empty", "", false}, UrlCase{"SchemeOnly", "https://", false},
                                           UrlCase{"NoSlashes", "http:example.com", false},
                                           UrlCase{"OtherScheme", "ftp://example.com", false},
                                           UrlCase{"LeadingSpace", " https://example.com", false},
                                           UrlCase{"InnerSpace", "https://exa mple.com", false},
                                           UrlCase{"Newline", "https://example.com/\nrm -rf", false},
                                           UrlCase{"Tab", "https://example.com/\t", false},
                                           UrlCase{"Nul", std::string("https://example.com/\0x", 22), false},
                                           UrlCase{"Delete", "https://example.com/\x7f", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Records the focus hooks and the listener into one journal, in call order.
class FocusRecorder : public engine::Component {
public:
    // Keeps a reference, so the journal must outlive each hook call.
    FocusRecorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void OnApplicationPause(bool paused) override { journal_.push_back(label_ + ".Pause:" + (paused ? "1" : "0")); }
    void OnApplicationFocus(bool focused) override { journal_.push_back(label_ + ".Focus:" + (focused ? "1" : "0")); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

class FocusTest : public testing_support::EngineFixture {
protected:
    // The journal is declared further down but already constructed when this body runs. Of the
    // four recorders, only "live" and "kept" should be called: one of the others sits on an
    // inactive object and one is itself disabled. "kept" also covers objects moved out of the
    // active scene by DontDestroyOnLoad.
    FocusTest() {
        Create("live").AddComponent<FocusRecorder>(journal, "live");
        Create("inactive").AddComponent<FocusRecorder>(journal, "inactive");
        Find("inactive").SetActive(false);
        Create("disabled").AddComponent<FocusRecorder>(journal, "disabled").SetEnabled(false);
        auto& kept = Create("kept");
        kept.AddComponent<FocusRecorder>(journal, "kept");
        engine::SceneManager::Get().DontDestroyOnLoad(kept);
        Application::Get().focusChanged.push_back(
            [this](bool background) { journal.push_back(std::string("listener:") + (background ? "1" : "0")); });
        Step();
    }
    // Dereferences the result directly, so the name must exist in the active scene.
    engine::GameObject& Find(const char* name) { return *scene().Find(name); }

    std::vector<std::string> journal;
};

// The order is by hook, not by object: Pause goes to both components before Focus goes to either,
// and the listener comes last. The two hooks get opposite values, since going to the background
// means paused 1 and focused 0. The repeated call with the same value must add nothing to the
// journal.
TEST_F(FocusTest, GoingToTheBackgroundAndBackCallsLiveComponentsThenListenersOncePerChange) {
    auto& app = Application::Get();
    app.SetInBackground(true);
    app.SetInBackground(true);
    EXPECT_TRUE(app.inBackground());
    EXPECT_THAT(journal, ElementsAre("kept.Pause:1", "live.Pause:1", "kept.Focus:0", "live.Focus:0", "listener:1"));

    journal.clear();
    app.SetInBackground(false);
    app.SetInBackground(false);
    EXPECT_THAT(journal, ElementsAre("kept.Pause:0", "live.Pause:0", "kept.Focus:1", "live.Focus:1", "listener:0"));
}

// The application starts in the foreground, so this is no change.
TEST_F(FocusTest, StayingInTheForegroundCallsNothing) {
    Application::Get().SetInBackground(false);
    EXPECT_TRUE(journal.empty());
}

// A hook that deactivates another live object keeps that one from being called.
class Deactivator : public engine::Component {
public:
    explicit Deactivator(engine::GameObject& target) : target_(target) {}
    void OnApplicationPause(bool) override { target_.SetActive(false); }

private:
    engine::GameObject& target_;
};

// The recorder on "late" is added before the deactivator, yet the deactivator's hook has to run
// first for this to pass; "switcher" is the object created first. The journal must lack both Pause
// and Focus for "late", so whether an object is active is checked during the round of calls and
// not just before it.
TEST_F(FocusTest, AComponentDeactivatedByAnEarlierHookIsNotCalled) {
    auto& switcher = Create("switcher");
    auto& late = Create("late");
    late.AddComponent<FocusRecorder>(journal, "late");
    switcher.AddComponent<Deactivator>(late);
    Step();
    Application::Get().SetInBackground(true);
    EXPECT_THAT(journal, ElementsAre("kept.Pause:1", "live.Pause:1", "kept.Focus:0", "live.Focus:0", "listener:1"));
}

class ApplicationTest : public testing_support::EngineFixture {};

// The first check relies on the level being untouched when the test starts. Values beyond either
// end are moved to that end, not rejected.
TEST_F(ApplicationTest, QualityLevelIsClampedToTheSupportedRange) {
    auto& app = Application::Get();
    EXPECT_EQ(app.qualityLevel(), Application::kDefaultQuality);
    app.SetQualityLevel(Application::kHighestQuality + 3);
    EXPECT_EQ(app.qualityLevel(), Application::kHighestQuality);
    app.SetQualityLevel(-1);
    EXPECT_EQ(app.qualityLevel(), Application::kLowestQuality);
}

TEST(DeviceTest, MemoryComesFromTheSystemUntilOverridden) {
    engine::Device device;
    constexpr long kBytesPerMegabyte = 1024 * 1024;
    // Works out the size by a second route: 4194304 pages of 4096 bytes are 16384 MB. The
    // tolerance of 1 absorbs rounding between the two.
    const long fromSysconf = ::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / kBytesPerMegabyte;
    EXPECT_NEAR(device.systemMemorySize(), fromSysconf, 1) << "read in kB, reported in MB";
    device.OverrideSystemMemory(512);
    EXPECT_EQ(device.systemMemorySize(), 512);
}

TEST(DeviceTest, VibrationsAreRecordedAndForwarded) {
    engine::Device device;
    std::vector<int> forwarded;
    // The hook gets the same durations in the same order as the device's own record, so setting it
    // does not replace the recording.
    device.vibrateHook = [&](int ms) { forwarded.push_back(ms); };
    device.Vibrate(40);
    device.Vibrate(200);
    EXPECT_THAT(device.vibrations(), ElementsAre(40, 200));
    EXPECT_EQ(forwarded, device.vibrations());
}

}  // namespace
