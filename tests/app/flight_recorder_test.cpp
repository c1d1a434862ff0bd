#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/CrashDump.h"
#include "app/FlightRecorder.h"
#include "app/GameSession.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Text.h"
#include "frontend/AdOverlay.h"
#include "tests/support/TempFolder.h"

namespace {

using app::FlightRecorder;
using ::testing::HasSubstr;
using ::testing::Not;

// The recorded and the replayed session must start from the same seed, or the replay could drift
// from the recording.
constexpr std::uint32_t kSeed = 5;

app::GameOptions Options(const std::filesystem::path& dataDir) {
    app::GameOptions options;
    options.dataDir = dataDir;
    options.seed = kSeed;
    return options;
}

int Play(app::GameSession& game, const std::string& script) {
    std::ostringstream out;
    // The runner's messages go to a stream of their own, so a failing script shows them in the
    // test's failure.
    const int code = app::ScenarioRunner(game, out).Run(app::ScenarioParser::Parse(script).lines);
    EXPECT_EQ(code, app::ScenarioRunner::kPassed) << out.str();
    return code;
}

// What the player keeps and sees: every stored value, the scene, every
// text on screen and where each object stands.
std::string StoreAndScreen() {
    std::string seen;
    auto& prefs = engine::PrefsStore::Get();
    for (const auto& key : prefs.Keys())
        seen += fmt::format("pref {} {} {:g}\n", key, prefs.GetString(key), prefs.GetFloat(key, prefs.GetInt(key)));
    auto& scene = engine::SceneManager::Get().GetActiveScene();
    seen += "scene " + scene.name() + "\n";
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto p = object->transform().position();
        seen += fmt::format("{} at {:.3f} {:.3f} {:.3f}", object->path(), p.x, p.y, p.z);
        if (const auto* text = object->GetComponent<engine::Text>()) seen += " \"" + text->text + "\"";
        seen += '\n';
    }
    return seen;
}

// A player's way into parking level 1, driving a little: the recording holds
// only raw input, and played back on a fresh folder it ends in the same store
// and on the same screen.
TEST(FlightRecorderTest, ARecordedSessionReplaysToTheSameStoreAndScreen) {
    const testing_support::TempFolder folder("recorder");
    std::string recorded;
    std::string played;
    {
        // The block ends this session before the replay starts, as StoreAndScreen reads whichever
        // session the global store and scene manager serve.
        app::GameSession game(Options(folder / "played"));
        auto& recorder = game.Record(FlightRecorder::kWholeSession);
        Play(game, R"(wait until scene MainMenu max 12s
wait 2f
tap MainPanel/OnPlayBtnClick
wait 0.5s
tap StorePanel/OnStorePlayBtnClick
wait 2f
tap ModePanel/SelectParkingMode
wait 2f
tap SelectLevel:0
wait until scene GamePlay max 8s
wait 1s
hold up 1.5s
hold left 0.5s
wait 1s
)");
        // Script and screen are taken with no frame between them, so both describe the same
        // moment.
        recorded = recorder.Scenario();
        played = StoreAndScreen();
    }
    EXPECT_THAT(recorded, HasSubstr("touch down "));
    EXPECT_THAT(recorded, HasSubstr("key down up\n"));
    EXPECT_THAT(recorded, Not(HasSubstr("tap "))) << "input, not commands";
    EXPECT_THAT(played, HasSubstr("scene GamePlay\n"));

    // A different folder, so nothing the first session stored can help the replay reach the same
    // state.
    app::GameSession replay(Options(folder / "replayed"));
    Play(replay, recorded);
    EXPECT_EQ(StoreAndScreen(), played) << recorded;
}

// The window's ad card ends a rewarded ad by its close button (no reward)
// or by its countdown (the reward): either way the recording ends the ad
// the same way on replay, which pays or does not as the card did.
TEST(FlightRecorderTest, HowTheAdCardEndedIsRecordedAndReplayed) {
    struct Case {
        const char* name;
        bool closeEarly;
        bool paid;
    };
    const Case cases[] = {{"closed early", true, false}, {"watched to the end", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::TempFolder folder("recorder-ads");
        std::string recorded;
        std::string played;
        {
            app::GameSession game(Options(folder / "played"));
            auto& recorder = game.Record(FlightRecorder::kWholeSession);
            Play(game, R"(wait until scene MainMenu max 12s
wait 2s
tap MainPanel/OnShopBtnClick
wait 2f
tap ShopPanel/OpenFreeCoins
wait 2f
tap freeCoinsPanel/WatchVideo
wait 1f
expect value Ads.showing = rewarded
)");
            // What the window does: its card takes charge of the ad, then the
            // player clicks its close button or waits.
            frontend::AdOverlay card(true);
            const auto frame = [&] {
                game.StepFrame();
                card.Step(app::GameSession::kFrameStep);
            };
            for (int i = 0; i < 30; ++i) frame();
            constexpr engine::Vector2 kCanvas{1280, 720};
            if (c.closeEarly) {
                EXPECT_TRUE(card.PointerDown(frontend::AdOverlay::CloseButton(kCanvas).center(), kCanvas));
            }
            for (int i = 0; i < static_cast<int>(frontend::AdOverlay::kRewardedSeconds * 60) + 30; ++i) frame();
            EXPECT_FALSE(engine::AdMediation::Get().showing());
            Play(game, c.paid ? "expect active rewardedCoinsPanel\n" : "expect inactive rewardedCoinsPanel\n");
            recorded = recorder.Scenario();
            played = StoreAndScreen();
        }
        EXPECT_THAT(recorded, HasSubstr("ads outcome hold\n"));
        EXPECT_THAT(recorded,
                    HasSubstr(c.paid ? "ads outcome reward\nads finish\n" : "ads outcome noreward\nads finish\n"));
        app::GameSession replay(Options(folder / "replayed"));
        Play(replay, recorded);
        EXPECT_EQ(StoreAndScreen(), played) << recorded;
    }
}

TEST(FlightRecorderTest, TheWindowsRecorderKeepsOnlyTheLastFrames) {
    const testing_support::TempFolder folder("recorder-window");
    app::GameSession game(Options(folder / "data"));
    auto& recorder = game.Record(60);
    auto& input = engine::Input::Get();
    input.QueueKey(engine::Key::Space, true);
    for (int i = 0; i < 150; ++i) game.StepFrame();
    input.QueueKey(engine::Key::Space, false);
    for (int i = 0; i < 10; ++i) game.StepFrame();
    EXPECT_EQ(recorder.Scenario(),
              fmt::format("# Recorded input. Replay: busline --headless --fresh --seed {} --script FILE\n"
                          "# (the first 100 frames were not kept)\n"
                          "wait 50f\nkey up space\nwait 10f\n",
                          kSeed));
}

TEST(FlightRecorderTest, ABrokenInvariantWritesTheRecentInputBesideTheLog) {
    const testing_support::TempFolder folder("recorder-invariant");
    app::GameSession game(Options(folder / "data"));
    game.Record(FlightRecorder::kLastMinute);
    engine::Input::Get().QueueKey(engine::Key::Escape, true);
    game.StepFrame();
    engine::PrefsStore::Get().SetInt("cash", -5);
    // The check runs as part of a frame, so the bad value is noticed here. This is the second
    // frame since the key went down, hence the "wait 2f" expected below.
    game.StepFrame();
    const auto file = folder / "data" / FlightRecorder::kInvariantFile;
    EXPECT_TRUE(engine::Log::Get().Contains("[Invariants] broken: \"cash\" is -5, below 0; the recent input is in " +
                                            file.string()));
    const auto written = engine::ReadWholeFile(file);
    ASSERT_TRUE(written);
    EXPECT_THAT(*written, HasSubstr("key down escape\nwait 2f\n"));
}

// Deep enough to overflow any stack; the limit, never reached, keeps the
// compiler from calling the recursion endless.
volatile int recursionLimit = -1;
[[gnu::noinline]] int Overflow(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == recursionLimit) return frame[0];
    return Overflow(depth + 1) + frame[0];
}

// The child dies of its crash as it would have, having written its input;
// played back on a fresh folder, that input ends on the screen the child
// was on and with its store.
TEST(FlightRecorderTest, ACrashWritesTheRecentInputThatReplaysToTheSameScreen) {
    struct Case {
        const char* name;
        void (*crash)();
        int signal;
    };
    const Case cases[] = {
        {"abort", [] { std::abort(); }, SIGABRT},
        {"stack overflow", [] { Overflow(0); }, SIGSEGV},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::TempFolder folder("recorder-crash");
        const auto file = folder / "data" / FlightRecorder::kCrashFile;
        const auto seen = folder / "seen";
        const pid_t child = ::fork();
        if (child == 0) {
            // The sanitizer build gives the thread a signal stack; the release
            // build has none, and the handler must bring its own.
            stack_t none{};
            none.ss_flags = SS_DISABLE;
            ::sigaltstack(&none, nullptr);
            app::GameSession game(Options(folder / "data"));
            app::CrashDump::Install(game.Record(FlightRecorder::kLastMinute), file);
            Play(game, "wait until scene MainMenu max 12s\nwait 2f\ntap MainPanel/OnPlayBtnClick\nwait 0.5s\n");
            engine::PrefsStore::Get().Commit();
            if (!engine::WriteFileAtomically(seen, StoreAndScreen())) std::_Exit(1);
            c.crash();
            std::_Exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        const auto written = engine::ReadWholeFile(file);
        ASSERT_TRUE(written);
        EXPECT_THAT(*written, HasSubstr("touch down "));
        app::GameSession replay(Options(folder / "replayed"));
        Play(replay, *written);
        EXPECT_EQ(StoreAndScreen(), engine::ReadWholeFile(seen).value_or("")) << *written;
    }
}

}  // namespace
