/*
 * Checks PathMover, which drives its object along a list of points at a steady speed. The fixture
 * sets up one mover on a 20 m route at 10 m/s, so a position follows directly from the seconds
 * stepped. The tests look at position, facing, current index and the number of onFinished calls,
 * and they cover pausing, scaled time, looping, bad start indices and an empty route.
 */
#include <gtest/gtest.h>

#include "engine/anim/PathMover.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An L-shaped route: 10 m along +x, then 10 m along +z, driven at 10 m/s.
class PathMoverTest : public testing_support::EngineFixture {
protected:
    // The base fixture is constructed before this member, so Create can already be used here.
    engine::PathMover& mover = Create("passenger").AddComponent<engine::PathMover>();
    int finishedCalls = 0;

    void SetUp() override {
        mover.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
        mover.speed = 10;
        mover.onFinished = [this] { ++finishedCalls; };
    }
    Vector3 position() const { return mover.transform().position(); }
};

TEST_F(PathMoverTest, FollowsTheSegmentsFacingAlongThemAndFinishesOnce) {
    mover.StartMove();
    StepSeconds(0.5);
    ExpectNear(position(), {5, 0, 0});
    ExpectNear(mover.transform().forward(), Vector3::right());
    EXPECT_EQ(mover.currentIndex(), 0);

    // 1.5 s in total makes 15 m: the whole first leg and 5 m of the second, hence index 1.
    StepSeconds(1.0);
    ExpectNear(position(), {10, 0, 5});
    ExpectNear(mover.transform().forward(), Vector3::forward());
    EXPECT_EQ(mover.currentIndex(), 1);

    // 25 m worth of time on a 20 m route: the mover stops on the last point instead of
    // overshooting, and its index becomes that of the point.
    StepSeconds(1.0);
    ExpectNear(position(), {10, 0, 10}, 1e-4f);
    EXPECT_TRUE(mover.finished());
    EXPECT_FALSE(mover.moving());
    EXPECT_EQ(mover.currentIndex(), 2);
    EXPECT_EQ(finishedCalls, 1);
    // More time after the end must not call onFinished again.
    StepSeconds(0.5);
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(PathMoverTest, PauseFreezesAndResumeCarriesOn) {
    mover.StartMove();
    StepSeconds(0.25);
    mover.Pause();
    const Vector3 paused = position();
    StepSeconds(1);
    ExpectNear(position(), paused, 0);
    EXPECT_FALSE(mover.moving());
    mover.Resume();
    // 0.25 s before and 0.25 s after the pause make 5 m; the second spent paused is not caught up.
    StepSeconds(0.25);
    ExpectNear(position(), {5, 0, 0});
}

TEST_F(PathMoverTest, MovesOnScaledTime) {
    mover.StartMove();
    engine::Time::Get().SetTimeScale(0);
    StepSeconds(1);
    ExpectNear(position(), {0, 0, 0}, 0);
    // Stopped time is not a pause: the mover stands still but still counts as moving.
    EXPECT_TRUE(mover.moving());
}

TEST_F(PathMoverTest, LoopingRouteGoesRoundAgain) {
    mover.loop = true;
    mover.StartMove();
    // The loop closes with a straight leg from the last point to the first, about 14.14 m, so a
    // lap is about 34.14 m. Half a second more puts the mover 5 m into the first leg again.
    const float lap = 10 + 10 + Vector3::Distance({10, 0, 10}, {0, 0, 0});
    StepSeconds(lap / mover.speed + 0.5);
    ExpectNear(position(), {5, 0, 0}, 0.1f);
    EXPECT_TRUE(mover.moving());
    EXPECT_EQ(finishedCalls, 0);
}

TEST_F(PathMoverTest, OutOfRangeStartIndexIsClampedAndLogged) {
    struct Case {
        int startIndex;
        int clampedTo;
        bool finishesAtOnce;  // starting on the last point
    };
    // With three points the valid indices are 0 to 2, so 7 becomes 2 and -3 becomes 0. Starting on
    // the last point leaves nothing to drive.
    for (const Case c : {Case{7, 2, true}, Case{-3, 0, false}}) {
        // Emptied for each row, so that a line found afterwards comes from this row's StartMove.
        engine::Log::Get().Clear();
        mover.startIndex = c.startIndex;
        mover.StartMove();
        EXPECT_EQ(mover.currentIndex(), c.clampedTo) << c.startIndex;
        ExpectNear(position(), mover.points[c.clampedTo], 0);
        EXPECT_EQ(mover.finished(), c.finishesAtOnce) << c.startIndex;
        EXPECT_FALSE(engine::Log::Get().lines().empty()) << c.startIndex;
    }
}

TEST_F(PathMoverTest, EmptyRouteDoesNotMove) {
    mover.points.clear();
    mover.StartMove();
    StepSeconds(0.5);
    EXPECT_FALSE(mover.moving());
    // An empty route neither runs nor counts as finished, so onFinished is not called.
    EXPECT_FALSE(mover.finished());
    EXPECT_EQ(finishedCalls, 0);
}

}  // namespace
