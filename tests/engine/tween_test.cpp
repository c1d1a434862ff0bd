/*
 * Checks the easing curves on their own and then the tweens that use them, from start to
 * completion, kill or loss of their target. The tween tests create a target, start a tween through
 * the static factories and let the fixture's StepSeconds advance it. TweenManager holds the
 * running tweens and finds them by the target's address, while the returned Tween handle stays
 * usable after its tween has ended. Values read in mid-flight are compared with a tolerance,
 * because time moves in whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenManager;

// The endpoint test runs once for each entry, so a new curve is covered there when it is added to
// this list.
constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

class EaseEndpointsTest : public testing::TestWithParam<Ease> {};

TEST_P(EaseEndpointsTest, StartsAtZeroEndsAtOneAndLandsSmoothly) {
    const Ease ease = GetParam();
    // The ends are compared exactly, with no room for rounding.
    EXPECT_EQ(engine::Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(engine::Evaluate(ease, 1), 1.0f);
    // Close to the ends the curve is close to the end values: no jump onto them.
    constexpr float kNearEnd = 1e-6f;
    // Catches a curve that reaches its end value just through a special case. InExpo at this t is
    // about 2^-10, or 0.001, and InCirc just before 1 is about 0.9986, both within the 0.01
    // allowed.
    EXPECT_NEAR(engine::Evaluate(ease, kNearEnd), 0, 0.01f);
    EXPECT_NEAR(engine::Evaluate(ease, 1 - kNearEnd), 1, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseEndpointsTest, testing::ValuesIn(kAllEases));

TEST(EaseTest, MidpointsMatchTheirCurves) {
    struct Case {
        Ease ease;
        float expected;  // the curve's formula at t = 0.5
    };
    // For example InQuint is 0.5^5 = 0.03125, InExpo is 2^(5-10), the same number, and OutCirc is
    // sqrt(1 - 0.25). The InOut curves are symmetric about their middle, hence 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},      {Ease::InCubic, 0.125f},
        {Ease::InQuint, 0.03125f}, {Ease::InExpo, 0.03125f}, {Ease::OutCirc, 0.8660254f}, {Ease::OutBounce, 0.765625f},
        {Ease::InOutSine, 0.5f},   {Ease::InOutBack, 0.5f},  {Ease::InOutElastic, 0.5f},  {Ease::InOutBounce, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.expected, 1e-4f) << static_cast<int>(c.ease);
}

TEST(EaseTest, BackOvershootsAndElasticRingsBelowZero) {
    // OutBack is InBack mirrored, so 0.7 here and 0.3 on the next line look at the same bulge,
    // once above 1 and once below 0.
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_LT(engine::Evaluate(Ease::InElastic, 0.85f), 0.0f);
}

// A value a tween can drive, owned by a component that may be destroyed.
class Gauge : public engine::Component {
public:
    float fill = 0;
};

class TweenTest : public testing_support::EngineFixture {
protected:
    engine::Transform& MakeTransform(const std::string& name) { return Create(name).transform(); }

    Gauge& MakeGauge() { return Create("gauge").AddComponent<Gauge>(); }

    // The gauge is both the target and what the two lambdas refer to, so they must not run once it
    // is destroyed. Passing it as the target lets the manager find the tween by &gauge. The linear
    // ease makes expected values plain fractions of the duration.
    static Tween FillTo(Gauge& gauge, float end, float seconds) {
        return Tween::Float(
                   gauge, [&gauge] { return gauge.fill; }, [&gauge](float v) { gauge.fill = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    auto& bus = MakeTransform("bus");
    Tween::Move(bus, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    StepSeconds(0.25);
    EXPECT_EQ(bus.position().x, 0) << "nothing moves during the delay";
    // Moved during the delay. After 1 s in total, 0.5 s of the delay and half of the tween have
    // passed: 4 + (10 - 4) / 2 = 7. A start value taken at creation would have given 5.
    bus.SetPosition({4, 0, 0});
    StepSeconds(0.25 + 0.5);
    EXPECT_NEAR(bus.position().x, 7, 0.05f) << "halfway from where it was when the tween started";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bus.position().x, 10);
    // A finished tween leaves the manager by itself.
    EXPECT_EQ(TweenManager::Get().count(), 0);
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
    auto& coin = MakeTransform("coin");
    // Each loop starts from the angle where the last one ended: 90 a loop, so 180 after two loops
    // at 1.0 s and 270 once the third ends at 1.5 s.
    Tween::LocalRotate(coin, {0, 90, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    StepSeconds(1.0);
    EXPECT_NEAR(coin.localEulerAngles().y, 180, 0.5f);
    StepSeconds(0.6);
    EXPECT_NEAR(coin.localEulerAngles().y, 270, 0.5f);
    EXPECT_FALSE(TweenManager::Get().IsTweening(&coin));
}

TEST_F(TweenTest, IncrementalMoveAddsTheSameStepEachLoop) {
    auto& bus = MakeTransform("bus");
    bus.SetPosition({1, 0, 0});
    // The step is 3 - 1 = 2, added again by each loop: 1, 3, 5, 7. The loops take 0.75 s, so the
    // tween is over when the position is read.
    Tween::Move(bus, {3, 0, 0}, 0.25f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bus.position().x, 7);
}

TEST_F(TweenTest, YoyoGoesToTheEndAndBack) {
    auto& gauge = MakeGauge();
    // Two loops of 1 s: up to 10 at 1.0 s, back at 7.5 by 1.25 s, and at 0 when the second ends.
    FillTo(gauge, 10, 1).SetLoops(2, LoopType::Yoyo);
    StepSeconds(0.5);
    EXPECT_NEAR(gauge.fill, 5, 0.05f);
    StepSeconds(0.5);
    EXPECT_NEAR(gauge.fill, 10, 0.05f);
    StepSeconds(0.25);
    EXPECT_NEAR(gauge.fill, 7.5f, 0.05f) << "the second loop runs backwards";
    StepSeconds(0.75);
    EXPECT_NEAR(gauge.fill, 0, 0.05f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    auto& gauge = MakeGauge();
    int completions = 0;
    // A loop count of -1 means no end. Five seconds hold about 50 loops of 0.1 s, and none of them
    // may count as a completion.
    FillTo(gauge, 1, 0.1f).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++completions; });
    StepSeconds(5);
    EXPECT_TRUE(TweenManager::Get().IsTweening(&gauge));
    EXPECT_EQ(TweenManager::Get().count(), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, OnCompleteRunsOnceAfterTheLastLoop) {
    auto& gauge = MakeGauge();
    int completions = 0;
    // Starts at a value the gauge can't have, so the check below fails if the callback didn't run.
    float fillAtCompletion = -1;
    // Three loops of 0.2 s end at 0.6 s, so the callback is still due at 0.5 s and has run by 0.7
    // s.
    FillTo(gauge, 1, 0.2f).SetLoops(3).OnComplete([&] {
        ++completions;
        fillAtCompletion = gauge.fill;
    });
    StepSeconds(0.5);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fillAtCompletion, 1) << "the end value is set before the callback";
    StepSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    auto& scaled = MakeGauge();
    auto& unscaled = MakeGauge();
    FillTo(scaled, 1, 1);
    // SetUpdate(true) puts this tween on unscaled time, so a time scale of 0 stops just the other
    // one.
    FillTo(unscaled, 1, 1).SetUpdate(true);
    engine::Time::Get().SetTimeScale(0);
    StepSeconds(0.5);
    EXPECT_EQ(scaled.fill, 0);
    EXPECT_NEAR(unscaled.fill, 0.5f, 0.02f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto& killed = MakeTransform("killed");
    auto& kept = MakeTransform("kept");
    Tween::Move(killed, {10, 0, 0}, 1);
    Tween::Scale(killed, {2, 2, 2}, 1);
    Tween::Move(kept, {10, 0, 0}, 1);
    StepSeconds(0.5);
    const float killedAt = killed.position().x;
    // Takes out both tweens of this target, the move and the scale, which leaves one of three.
    // Without the complete flag the target stays where it was.
    TweenManager::Get().Kill(&killed);
    EXPECT_FALSE(TweenManager::Get().IsTweening(&killed));
    EXPECT_EQ(TweenManager::Get().count(), 1);
    StepSeconds(0.6);
    EXPECT_EQ(killed.position().x, killedAt);
    EXPECT_FLOAT_EQ(kept.position().x, 10);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndReports) {
    auto& gauge = MakeGauge();
    bool completed = false;
    // Incremental over two loops goes 0 to 8 and then 8 to 16. The kill at 0.25 s has to jump to
    // the end of the whole run, not of the loop it is in.
    Tween tween = FillTo(gauge, 8, 1).SetLoops(2, LoopType::Incremental).OnComplete([&] { completed = true; });
    StepSeconds(0.25);
    tween.Kill(true);
    EXPECT_FLOAT_EQ(gauge.fill, 16) << "the end of the last loop";
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.active());
}

TEST_F(TweenTest, PauseByTargetFreezesAndPlayResumes) {
    auto& gauge = MakeGauge();
    FillTo(gauge, 1, 1);
    StepSeconds(0.25);
    TweenManager::Get().Pause(&gauge);
    const float frozen = gauge.fill;
    // The paused time does not count: 0.25 s before and 0.25 s after give half of the way.
    StepSeconds(0.5);
    EXPECT_EQ(gauge.fill, frozen);
    TweenManager::Get().Play(&gauge);
    StepSeconds(0.25);
    EXPECT_NEAR(gauge.fill, 0.5f, 0.02f);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
    auto& gauge = MakeGauge();
    bool completed = false;
    Tween tween = FillTo(gauge, 1, 1).OnComplete([&] { completed = true; });
    StepSeconds(0.25);
    scene().Destroy(gauge.gameObject());
    // Stepping goes on past the tween's full second, so a tween that outlived its target would
    // have completed here.
    StepSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::Get().count(), 0);
    EXPECT_FALSE(tween.active());
    // Kill(true) would complete a running tween and call back, so an unchanged flag shows that the
    // handle no longer reaches anything.
    tween.SetEase(Ease::OutBack).SetLoops(2).Play().Kill(true);
    EXPECT_FALSE(completed) << "calls on an ended tween do nothing";
}

}  // namespace
