/*
 * Checks when routines and delayed calls run and what ends them. Each test starts one of the
 * runner's coroutines or an Invoke, steps the engine, and compares the notes or counters left
 * behind with the expected order. Starting a routine runs it at once up to its first wait, so the
 * first note is there before any step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/RoutineScheduler.h"
#include "tests/support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;

// Runs the routine the test hands it and notes its progress.
class Runner : public engine::Component {
public:
    std::vector<std::string> notes;

    engine::Routine Waits(bool realtime, double seconds) {
        notes.push_back("begin");
        if (realtime)
            co_await engine::WaitRealtime{seconds};
        else
            co_await engine::WaitSeconds{seconds};
        notes.push_back("end");
    }
    // Never finishes by itself, so an end to its ticks comes from outside.
    engine::Routine Ticks() {
        for (;;) {
            notes.push_back("tick");
            co_await engine::NextFrame{};
        }
    }
    engine::Routine DeactivatesItself() {
        notes.push_back("before");
        // The routine is still running here, and a running coroutine can't be destroyed, so it can
        // be ended only once it suspends at the next line.
        gameObject().SetActive(false);
        co_await engine::NextFrame{};
        notes.push_back("after");
    }
    engine::Routine Child() {
        notes.push_back("child begin");
        co_await engine::WaitSeconds{0.5};
        notes.push_back("child end");
    }
    engine::Routine Parent() {
        notes.push_back("parent begin");
        co_await Child();
        notes.push_back("parent end");
    }
    engine::Routine AtEndOfFrame() {
        co_await engine::EndOfFrame{};
        notes.push_back("end of frame");
    }
    void LateUpdate() override {
        // Writes only behind an "await end" note, which one test plants, and then falls silent
        // because the last note has changed.
        if (!notes.empty() && notes.back() == "await end") notes.push_back("late update");
    }
};

class RoutinesTest : public testing_support::EngineFixture {
protected:
    engine::GameObject& object = Create("runner");
    Runner& runner = object.AddComponent<Runner>();
};

TEST_F(RoutinesTest, ScaledWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
    struct Case {
        bool realtime;
        bool endsWhileFrozen;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        runner.notes.clear();
        engine::Time::Get().SetTimeScale(0);
        runner.StartRoutine(runner.Waits(c.realtime, 1.0));
        StepSeconds(2.0);
        EXPECT_EQ(runner.notes.size() == 2, c.endsWhileFrozen) << (c.realtime ? "real time" : "scaled");
        // The two frozen seconds didn't count, so the scaled wait still has its whole second to
        // run, and 1.1 covers it.
        engine::Time::Get().SetTimeScale(1);
        StepSeconds(1.1);
        EXPECT_THAT(runner.notes, ElementsAre("begin", "end"));
    }
}

TEST_F(RoutinesTest, WaitEndsOnTheFrameItsTimeIsReached) {
    runner.StartRoutine(runner.Waits(false, 0.5));
    // Thirty steps make up the 0.5 s, so after 29 only "begin" is noted.
    Step(29);
    EXPECT_EQ(runner.notes.size(), 1u);
    Step();
    EXPECT_EQ(runner.notes.size(), 2u);
}

TEST_F(RoutinesTest, StoppedRoutineNeverResumes) {
    const auto handle = runner.StartRoutine(runner.Ticks());
    Step(2);
    runner.StopRoutine(handle);
    Step(5);
    // One tick at the start and one for each of the two steps before the stop.
    EXPECT_EQ(runner.notes.size(), 3u);
    EXPECT_FALSE(engine::RoutineScheduler::Get().IsRunning(handle));
}

TEST_F(RoutinesTest, RoutineEndsForGoodWhenItsObjectLeavesTheHierarchy) {
    auto& parent = Create("parent");
    object.SetParent(&parent);
    runner.StartRoutine(runner.Ticks());
    Step();
    // Off and on with no step between: the routine must end as the parent goes off, since a check
    // at the next frame would find it active again.
    parent.SetActive(false);
    parent.SetActive(true);
    Step(5);
    EXPECT_EQ(runner.notes.size(), 2u) << "the routine must not come back with its object";
}

TEST_F(RoutinesTest, RoutineMayDeactivateItsOwnObject) {
    runner.StartRoutine(runner.DeactivatesItself());
    Step(3);
    EXPECT_THAT(runner.notes, ElementsAre("before"));
    EXPECT_EQ(engine::RoutineScheduler::Get().count(), 0u);
}

TEST_F(RoutinesTest, StartingOnAnInactiveObjectGivesAnEmptyHandle) {
    object.SetActive(false);
    EXPECT_FALSE(runner.StartRoutine(runner.Ticks()));
    // Ticks() was called, yet no tick is noted: calling it doesn't run the body, starting it does.
    EXPECT_TRUE(runner.notes.empty());
}

TEST_F(RoutinesTest, AwaitedChildRunsToItsEndBeforeTheParentGoesOn) {
    runner.StartRoutine(runner.Parent());
    EXPECT_THAT(runner.notes, ElementsAre("parent begin", "child begin"));
    StepSeconds(0.6);
    EXPECT_THAT(runner.notes, ElementsAre("parent begin", "child begin", "child end", "parent end"));
}

TEST_F(RoutinesTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    runner.notes.push_back("await end");
    runner.StartRoutine(runner.AtEndOfFrame());
    Step();
    EXPECT_THAT(runner.notes, ElementsAre("await end", "late update", "end of frame"));
}

TEST_F(RoutinesTest, DestroyedOwnerEndsItsRoutinesAndCalls) {
    int calls = 0;
    runner.StartRoutine(runner.Ticks());
    runner.InvokeRepeating(
        "count", [&] { ++calls; }, 0.1f, 0.1f);
    scene().Destroy(object);
    Step();
    // Long enough for about ten calls, had the repeat survived.
    StepSeconds(1.0);
    EXPECT_EQ(engine::RoutineScheduler::Get().count(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutinesTest, InvokeRunsInScaledTimeAndSurvivesAnInactiveObject) {
    int once = 0;
    int repeated = 0;
    runner.Invoke(
        "once", [&] { ++once; }, 0.5f);
    runner.InvokeRepeating(
        "repeat", [&] { ++repeated; }, 0.1f, 0.25f);
    object.SetActive(false);
    // The fifth repeat would fall at 1.1, just after this. The object is inactive throughout:
    // unlike routines, these calls go on.
    StepSeconds(1.05);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);  // 0.1, 0.35, 0.6, 0.85
    EXPECT_TRUE(runner.IsInvoking("repeat"));
    runner.CancelInvoke("repeat");
    StepSeconds(1.0);
    EXPECT_EQ(repeated, 4);
    EXPECT_FALSE(runner.IsInvoking("repeat"));
}

}  // namespace
