/*
 * Tests the controller that picks how much of full resolution to draw at from how long frames
 * take. A scale is given a budget of a sixtieth of a second and fed frame times through Record;
 * once kJudgedFrames of them are in, it judges the run and may move along kSteps. The tests drive
 * it one whole run at a time, so where one run leaves the scale is where the next begins, and the
 * order of the runs matters. Forget drops what was learnt about a scene.
 */
#include "frontend/RenderScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using frontend::RenderScale;

constexpr double kBudget = 1.0 / 60;

// Feeds one judged run of frames of `seconds` each, with `spikes` of them a
// whole second long, and returns the scale after it.
float JudgedRun(RenderScale& scale, double seconds, std::size_t spikes = 0) {
    // The spikes go in first. Exactly kJudgedFrames frames are fed, so a scale that was at the
    // start of a run is at the start of one again afterwards.
    for (std::size_t i = 0; i < RenderScale::kJudgedFrames; ++i) scale.Record(i < spikes ? 1.0 : seconds);
    return scale.value();
}

TEST(RenderScaleTest, StepsDownOneStepPerSlowRunToTheFloorAndNoFurther) {
    RenderScale scale(kBudget);
    // Each step down pays a little, so none is undone.
    double seconds = 3 * kBudget;
    // Starts at 1 because a new scale already stands on kSteps[0]; slow run n is expected to land
    // on kSteps[n].
    for (std::size_t step = 1; step < RenderScale::kSteps.size(); ++step) {
        EXPECT_FLOAT_EQ(JudgedRun(scale, seconds), RenderScale::kSteps[step]) << "after slow run " << step;
        // Runs take 3, 2.7, 2.43 budgets and so on, each cheaper than the last yet still over
        // budget: ten such cuts leave about 1.05.
        seconds *= 0.9;
    }
    // One more slow run with no step left below: the scale must hold at the last one.
    EXPECT_FLOAT_EQ(JudgedRun(scale, seconds), RenderScale::kSteps.back());
}

TEST(RenderScaleTest, JudgesEachRunByItsMedianFrame) {
    struct Case {
        const char* name;
        double seconds;
        std::size_t spikes;
        float expected;
    };
    // The spikes are a full second each, so a mean would be ruined by a third of them, while the
    // median stays at half the budget. Half the frames plus one is the fewest that surely moves
    // the median.
    const Case cases[] = {
        {"fast frames stay at full resolution", kBudget / 2, 0, 1.0f},
        {"a scene load's few long frames do not count", kBudget / 2, RenderScale::kJudgedFrames / 3, 1.0f},
        {"frames just over the budget step down", kBudget * 1.05, 0, RenderScale::kSteps[1]},
        {"most frames long steps down", kBudget / 2, RenderScale::kJudgedFrames / 2 + 1, RenderScale::kSteps[1]},
    };
    for (const auto& c : cases) {
        RenderScale scale(kBudget);
        EXPECT_FLOAT_EQ(JudgedRun(scale, c.seconds, c.spikes), c.expected) << c.name;
    }
}

TEST(RenderScaleTest, StepsBackUpOnlyWhenTheBiggerPictureWouldStillFit) {
    RenderScale scale(kBudget);
    // The second run is cheaper than the first, so the first step down counts as paid and the
    // scale goes on to kSteps[2].
    JudgedRun(scale, 2 * kBudget);
    JudgedRun(scale, 1.8 * kBudget);
    ASSERT_FLOAT_EQ(scale.value(), RenderScale::kSteps[2]);
    // The scale applies to both sides of the picture, so pixels grow with its square. Steps of 0.5
    // and 0.75, say, would give a growth of 1.5 and 2.25 times the pixels.
    const double growth = RenderScale::kSteps[1] / RenderScale::kSteps[2];
    const double fits = kBudget * RenderScale::kRoomToGrow / (growth * growth);

    EXPECT_FLOAT_EQ(JudgedRun(scale, fits * 1.05), RenderScale::kSteps[2])
        << "under budget, but not with the extra pixels";
    EXPECT_FLOAT_EQ(JudgedRun(scale, fits * 0.95), RenderScale::kSteps[1]);
    EXPECT_FLOAT_EQ(JudgedRun(scale, kBudget / 10), 1.0f);
    EXPECT_FLOAT_EQ(JudgedRun(scale, kBudget / 10), 1.0f) << "nothing above full resolution";
}

// Much of a frame (the UI, the present) does not grow with the world's
// pixels, so a step up the guess forbids may still hold: it is tried.
TEST(RenderScaleTest, TriesAStepUpNowAndThenAndWaitsLongerAfterOneThatFailed) {
    RenderScale scale(kBudget);
    JudgedRun(scale, 2 * kBudget);
    ASSERT_FLOAT_EQ(scale.value(), RenderScale::kSteps[1]);
    // Under budget, but over it by the guess for full resolution.
    const double unsure = 0.6 * kBudget;
    // Counts the run that reaches full resolution too, and must be called below it. The cap ends
    // the loop if no try ever comes, and the count then fails the check.
    const auto runsUntilTried = [&] {
        std::size_t runs = 1;
        while (JudgedRun(scale, unsure) != 1.0f && runs < 10 * RenderScale::kLongestTryRuns) ++runs;
        return runs;
    };
    EXPECT_EQ(runsUntilTried(), RenderScale::kFirstTryRuns) << "the first try";
    EXPECT_FLOAT_EQ(JudgedRun(scale, 1.2 * kBudget), RenderScale::kSteps[1]) << "a try that did not hold steps down";
    EXPECT_EQ(runsUntilTried(), 2 * RenderScale::kFirstTryRuns) << "the next try waits twice as long";
    // At 0.9 of the budget the guess would not have allowed this step, but the time measured at
    // full resolution fits, so it is kept.
    EXPECT_FLOAT_EQ(JudgedRun(scale, 0.9 * kBudget), 1.0f) << "a try that held stays";
    EXPECT_FLOAT_EQ(JudgedRun(scale, 0.9 * kBudget), 1.0f);

    scale.Forget();
    // Brings the scale below full resolution again, so that there is a step up to wait for.
    JudgedRun(scale, 2 * kBudget);
    EXPECT_EQ(runsUntilTried(), RenderScale::kFirstTryRuns) << "a new scene starts the waits afresh";
}

TEST(RenderScaleTest, AStepDownThatDidNotPayIsUndoneUntilForgotten) {
    RenderScale scale(kBudget);
    JudgedRun(scale, 2 * kBudget);
    ASSERT_FLOAT_EQ(scale.value(), RenderScale::kSteps[1]);
    // Slower than the 2 budgets measured before the step down, so fewer pixels did not help.
    JudgedRun(scale, 2.5 * kBudget);
    EXPECT_FLOAT_EQ(scale.value(), 1.0f) << "dearer at fewer pixels: back to full";
    EXPECT_FLOAT_EQ(JudgedRun(scale, 2 * kBudget), 1.0f) << "and no lower while the scene lasts";

    scale.Forget();
    EXPECT_FLOAT_EQ(JudgedRun(scale, 2 * kBudget), RenderScale::kSteps[1]) << "a new scene tries again";
    EXPECT_FLOAT_EQ(JudgedRun(scale, 1.5 * kBudget), RenderScale::kSteps[2]) << "a step that paid goes on";
}

TEST(RenderScaleTest, RecordSaysWhenTheScaleChanged) {
    RenderScale scale(kBudget);
    std::vector<bool> changed;
    for (std::size_t i = 0; i < RenderScale::kJudgedFrames; ++i) changed.push_back(scale.Record(2 * kBudget));
    // Exactly one call may report a change, although the frames before it were just as slow.
    EXPECT_EQ(std::count(changed.begin(), changed.end(), true), 1);
    EXPECT_TRUE(changed.back()) << "the run is judged at its last frame";
}

}  // namespace
