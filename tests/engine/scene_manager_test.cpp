/*
 * Checks how scenes are replaced, loaded over several frames, and what outlives them. The fixture
 * registers three scenes whose root objects write their lifecycle events to the shared journal,
 * and starts each test inside the first. A load request only takes effect in a later Step, so
 * tests look at the state both before and after stepping.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::Recorder;

class SceneManagerTest : public testing_support::EngineFixture {
protected:
    engine::SceneManager& scenes = engine::SceneManager::Get();

    void SetUp() override {
        // The order gives the build indices: 0, 1 and 2, which some tests load by number.
        for (const char* name : {"First", "Second", "Third"}) {
            // Runs later, when the scene is built. The captured name points to a string literal,
            // so it is still valid then.
            scenes.AddToBuildList(name, [this, name](engine::Scene& s) {
                s.CreateObject(std::string(name) + "Root").AddComponent<Recorder>(journal, name);
            });
        }
        scenes.LoadScene("First");
        Step();
    }
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    // A Ref, because a plain pointer would dangle once the scene is unloaded and could not be
    // tested.
    engine::Ref<engine::GameObject> oldRoot(scenes.Find("FirstRoot"));
    ASSERT_TRUE(oldRoot);
    scenes.LoadScene(1);
    EXPECT_EQ(scenes.GetActiveScene().name(), "First");
    Step();
    EXPECT_EQ(scenes.GetActiveScene().name(), "Second");
    EXPECT_EQ(scenes.GetActiveScene().buildIndex(), 1);
    EXPECT_FALSE(oldRoot) << "a Ref into an unloaded scene reads as empty";
    EXPECT_THAT(journal, ::testing::IsSupersetOf({"First.OnDestroy", "Second.Awake"}));
}

TEST_F(SceneManagerTest, HeldBackAsyncLoadNeverActivatesUntilAllowed) {
    auto op = scenes.LoadSceneAsync("Third");
    op->allowSceneActivation = false;
    // However long it is held back, progress must rest at 0.9 and the old scene stay active.
    Step(120);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.GetActiveScene().name(), "First");

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(scenes.GetActiveScene().name(), "Third");
}

// The preparation runs on its own thread from the moment the load is asked
// for; the build, frames later, finds its work done. A plain load prepares nothing.
TEST_F(SceneManagerTest, AnAsyncLoadPreparesItsSceneAtOnceAndBuildsOnWhatItMade) {
    int prepared = 0;
    int made = 0;
    // The value -1 tells a build that never ran from one that ran and saw 0.
    int seenByBuild = -1;
    scenes.AddToBuildList(
        "Prepared", [&](engine::Scene&) { seenByBuild = made; },
        [&] {
            ++prepared;
            // made is written on another thread and read by the build without a lock, so the build
            // must not start before this future is ready.
            return std::async(std::launch::async, [&made] { made = 42; }).share();
        });
    scenes.LoadScene("Prepared");
    Step();
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(seenByBuild, 0);
    // Leaves the scene again so that the async load below has to build it anew.
    scenes.LoadScene("First");
    Step();

    auto op = scenes.LoadSceneAsync("Prepared");
    EXPECT_EQ(prepared, 1) << "prepared when asked, before any frame of the load";
    Step(scenes.asyncLoadFrames);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.GetActiveScene().name(), "Prepared");
    EXPECT_EQ(seenByBuild, 42);
    EXPECT_EQ(prepared, 1);
}

TEST_F(SceneManagerTest, AsyncProgressClimbsOverSeveralFrames) {
    auto op = scenes.LoadSceneAsync(2);
    float last = op->progress();
    // One frame fewer than the load needs: each must raise progress yet keep it below 0.9. The
    // Step after the loop finishes the load.
    for (int frame = 1; frame < scenes.asyncLoadFrames; ++frame) {
        Step();
        EXPECT_GT(op->progress(), last);
        EXPECT_LT(op->progress(), 0.9f);
        last = op->progress();
    }
    Step();
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneManagerTest, KeptObjectsSurviveEveryLoadWithTheirChildren) {
    auto& keeper = scenes.GetActiveScene().CreateObject("Keeper");
    auto& child = scenes.GetActiveScene().CreateObject("Child", &keeper);
    keeper.AddComponent<Recorder>(journal, "keeper");
    // Only the parent is handed over; the child must come along with it.
    scenes.DontDestroyOnLoad(keeper);
    engine::Ref<engine::GameObject> childRef(&child);
    // Ends on "First", so returning to the original scene is covered as well.
    for (const char* next : {"Second", "Third", "First"}) {
        scenes.LoadScene(next);
        Step();
        EXPECT_TRUE(childRef) << next;
    }
    EXPECT_EQ(scenes.Find("Keeper/Child"), &child);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("keeper.OnDestroy")));
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
    scenes.LoadScene("Nowhere");
    scenes.LoadScene(42);
    auto op = scenes.LoadSceneAsync("Nowhere");
    Step(10);
    EXPECT_EQ(scenes.GetActiveScene().name(), "First");
    // Even for an unknown scene the returned operation can be queried; it simply never finishes.
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(engine::Log::Get().Contains("[SceneManager] scene 'Nowhere' is not in the build list"));
}

TEST_F(SceneManagerTest, UnusedAssetsAreReleasedOnlyWhenNothingHoldsThem) {
    auto held = engine::Assets::Get().GetOrCreate<int>("held", [] { return new int(1); });
    // The returned handle is dropped at the end of this statement, so only the cache still holds
    // the asset. The one above stays in use through held.
    engine::Assets::Get().GetOrCreate<int>("dropped", [] { return new int(2); });
    EXPECT_EQ(engine::Assets::Get().ReleaseUnused(), 1u);
    EXPECT_TRUE(engine::Assets::Get().Contains("held"));
    EXPECT_FALSE(engine::Assets::Get().Contains("dropped"));
}

}  // namespace
