/*
 * Checks how an animator plays keyframed clips on a transform, and when a particle system stops by
 * itself. The animator fixture adds two clips that move the same button and binds a trigger to the
 * first. The tests start a clip by trigger, bool, integer or name, advance the engine's frames,
 * then read the pose from the button and the state from the animator. The trigger tests step
 * before they look, while bool and integer bindings must switch the clip within the setter call
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AnimationClip;

// A level button with a one-second bounce (up 2 m at the half, back down) and
// a looping one-second spin.
class AnimatorTest : public testing_support::EngineFixture {
protected:
    // Members are initialised in order after the base fixture, so the animator must stay declared
    // above the button that takes its transform.
    engine::Animator& animator = Create("SelectLevel:0").AddComponent<engine::Animator>();
    engine::Transform& button = animator.transform();

    void SetUp() override {
        // The keys are listed at 1, 0 and 0.5 seconds, so the bounce comes out right only if the
        // animator sorts them by time.
        animator.AddClip({.name = "bounce",
                          .duration = 1,
                          .tracks = {{.target = &button,
                                      .property = AnimationClip::Property::LocalPosition,
                                      .keys = {{1, {0, 0, 0}}, {0, {0, 0, 0}}, {0.5f, {0, 2, 0}}}}}});
        animator.AddClip({.name = "spin",
                          .duration = 1,
                          .loop = true,
                          .tracks = {{.target = &button,
                                      .property = AnimationClip::Property::LocalEulerAngles,
                                      .keys = {{0, {0, 0, 0}}, {1, {0, 360, 0}}}}}});
        animator.BindTrigger("press", "bounce");
    }
    float height() const { return button.localPosition().y; }
};

// Heights are interpolated linearly: 0.25 s is halfway to the 2 m key, giving 1, and 0.75 s is
// halfway down again, also 1. At 1.25 s the clip is over, the last key's 0 holds and the clip's
// name can still be read.
TEST_F(AnimatorTest, TriggerPlaysItsClipBetweenKeyframes) {
    animator.SetTrigger("press");
    StepSeconds(0.25);
    EXPECT_EQ(animator.currentClip(), "bounce");
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_FALSE(animator.IsTriggerSet("press")) << "a trigger is used up by its clip";
    EXPECT_NEAR(height(), 1, 0.05f);
    StepSeconds(0.5);
    EXPECT_NEAR(height(), 1, 0.05f) << "keys given out of order are sorted";
    StepSeconds(0.5);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(animator.currentClip(), "bounce");
}

// No clip is bound to this trigger, so nothing uses it up and it outlasts the frame.
TEST_F(AnimatorTest, UnboundTriggerWaitsUntilReset) {
    animator.SetTrigger("hover");
    Step();
    EXPECT_TRUE(animator.IsTriggerSet("hover"));
    EXPECT_FALSE(animator.isPlaying());
    animator.ResetTrigger("hover");
    EXPECT_FALSE(animator.IsTriggerSet("hover"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    animator.Play("bounce");
    StepSeconds(0.25);
    animator.SetEnabled(false);
    const float held = height();
    StepSeconds(0.5);
    EXPECT_EQ(height(), held);
    // 0.25 s before the pause and 0.25 s after it add up to the 2 m key at 0.5 s. Had the clip run
    // on while disabled, it would have ended at height 0.
    animator.SetEnabled(true);
    StepSeconds(0.25);
    EXPECT_NEAR(height(), 2, 0.05f) << "carries on from where it stopped";
}

TEST_F(AnimatorTest, BoolBindingPlaysWhenTheValueIsEntered) {
    animator.BindBool("open", true, "spin");
    animator.SetBool("open", false);
    EXPECT_FALSE(animator.isPlaying());
    animator.SetBool("open", true);
    EXPECT_EQ(animator.currentClip(), "spin");
    StepSeconds(0.5);
    animator.SetBool("open", true);
    EXPECT_NEAR(animator.clipTime(), 0.5f, 0.02f) << "setting the same value does not restart the clip";
    EXPECT_TRUE(animator.GetBool("open"));
}

TEST_F(AnimatorTest, IntegerBindingPlaysOnlyWhenItsValueIsEntered) {
    animator.BindInteger("state", 1, "spin");
    animator.BindInteger("state", 2, "bounce");
    animator.SetInteger("state", 0);
    EXPECT_FALSE(animator.isPlaying()) << "0 is where it starts";
    animator.SetInteger("state", 1);
    EXPECT_EQ(animator.currentClip(), "spin");
    StepSeconds(0.5);
    animator.SetInteger("state", 1);
    EXPECT_NEAR(animator.clipTime(), 0.5f, 0.02f) << "the same value does not restart the clip";
    animator.SetInteger("state", 2);
    EXPECT_EQ(animator.currentClip(), "bounce");
    // Nothing is bound to 0, but it changes the stored value, so the 1 that follows counts as
    // entered again and starts the clip from time 0.
    animator.SetInteger("state", 0);
    animator.SetInteger("state", 1);
    EXPECT_EQ(animator.currentClip(), "spin") << "entered again after leaving";
    EXPECT_NEAR(animator.clipTime(), 0, 1e-6f);
}

TEST_F(AnimatorTest, LoopingClipWraps) {
    animator.Play("spin");
    // One full lap and a quarter: 0.25 * 360 = 90 degrees.
    StepSeconds(1.25);
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_NEAR(button.localEulerAngles().y, 90, 1);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTimeIsStopped) {
    engine::Time::Get().SetTimeScale(0);
    animator.Play("bounce");
    StepSeconds(0.25);
    EXPECT_EQ(height(), 0);
    // The clip still stands at time 0 here, so another 0.25 s brings it to 1 m. Had the first wait
    // counted, it would be at 2 m.
    animator.unscaledTime = true;
    StepSeconds(0.25);
    EXPECT_NEAR(height(), 1, 0.05f);
}

TEST_F(AnimatorTest, UnknownClipIsLoggedAndIgnored) {
    animator.Play("spin");
    // Emptied so that a line naming the unknown clip can only come from the Play below.
    engine::Log::Get().Clear();
    animator.Play("wobble");
    EXPECT_EQ(animator.currentClip(), "spin");
    const auto& lines = engine::Log::Get().lines();
    const auto mentionsClip = [](const std::string& line) { return line.find("wobble") != std::string::npos; };
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), mentionsClip));
}

TEST_F(AnimatorTest, ParametersReadBackWithDefaults) {
    animator.SetInteger("stars", 3);
    EXPECT_EQ(animator.GetInteger("stars"), 3);
    EXPECT_EQ(animator.GetInteger("missing"), 0);
    EXPECT_FALSE(animator.GetBool("missing"));
}

class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    engine::ParticleSystem& confetti = Create("confetti").AddComponent<engine::ParticleSystem>();
};

TEST_F(ParticleSystemTest, StopsAfterItsDurationUnlessLooping) {
    // The pass without looping goes first and ends by itself before 1.5 s, so the second Play
    // starts from a stopped system.
    for (const bool loop : {false, true}) {
        confetti.loop = loop;
        confetti.Play();
        StepSeconds(0.5);
        EXPECT_TRUE(confetti.isPlaying()) << loop;
        StepSeconds(1);
        EXPECT_EQ(confetti.isPlaying(), loop) << loop;
    }
    // One for each call to Play; the looping pass runs beyond the duration without adding to it.
    EXPECT_EQ(confetti.playCount(), 2);
    confetti.Stop();
    EXPECT_FALSE(confetti.isPlaying());
}

}  // namespace
