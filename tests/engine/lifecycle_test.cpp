/*
 * Checks when components get their lifecycle hooks as objects are built, switched on and off,
 * moved under another parent and destroyed. Recorder components write each hook into the fixture's
 * journal, and the tests step frames and compare it with the exact sequence. The per-frame hooks
 * are filtered out where only the transitions matter. Two further tests count fixed steps under a
 * time scale and look objects up by tag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using testing_support::Recorder;

class LifecycleTest : public testing_support::EngineFixture {
protected:
    // Journal entries without those ending in `suffix`.
    std::vector<std::string> Without(std::string_view suffix) const {
        std::vector<std::string> kept;
        for (const auto& entry : journal)
            if (!entry.ends_with(suffix)) kept.push_back(entry);
        return kept;
    }
    // Journal entries other than the per-frame hooks.
    std::vector<std::string> Transitions() const { return Without("Update"); }
};

TEST_F(LifecycleTest, BuiltSceneAwakensEverythingBeforeAnyStartAndStartsBeforeFirstUpdate) {
    // Made by hand and not yet active, so its objects can be filled in without a hook running
    // until Activate.
    engine::Scene building("Built", 0);
    auto& first = building.CreateObject("first");
    first.AddComponent<Recorder>(journal, "a");
    auto& second = building.CreateObject("second", &first);
    second.AddComponent<Recorder>(journal, "b");
    EXPECT_TRUE(journal.empty()) << "no hook may run while a builder fills the scene";

    building.Activate();
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    journal.clear();
    // No frame loop is stepped here, so the pending starts have to be run by hand before the
    // scene's Update.
    engine::SceneManager::Get().RunPendingStarts();
    building.Update();
    EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
}

TEST_F(LifecycleTest, DeactivatingAParentCascadesAndAwakeRunsOnce) {
    auto& parent = Create("parent");
    parent.AddComponent<Recorder>(journal, "p");
    auto& child = Create("child", &parent);
    child.AddComponent<Recorder>(journal, "c");
    Step();
    journal.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is left alone, which is why switching the parent back on brings the
    // child back too.
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_THAT(Transitions(), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"));
}

TEST_F(LifecycleTest, ChildInactiveFromTheStartAwakensOnlyWhenActivated) {
    auto& parent = Create("parent");
    auto& child = Create("child", &parent);
    // Switched off before the component is added; on an active object the component would be
    // awakened.
    child.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    Step(3);
    EXPECT_TRUE(journal.empty());

    child.SetActive(true);
    Step();
    // Whether a fixed step falls in this frame depends on the clock, so FixedUpdate is left out of
    // the comparison.
    EXPECT_THAT(Without("FixedUpdate"), ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenFirstEnabled) {
    auto& object = Create("object");
    auto& recorder = object.AddComponent<Recorder>(journal, "r");
    // The component was awakened and enabled as it was added, so this gives OnDisable. Start has
    // not run yet and is held back until it is enabled again.
    recorder.SetEnabled(false);
    Step(2);
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable"));

    journal.clear();
    recorder.SetEnabled(true);
    Step();
    EXPECT_THAT(Without("FixedUpdate"), ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto& parent = Create("parent");
    parent.AddComponent<Recorder>(journal, "p");
    auto& child = Create("child", &parent);
    child.AddComponent<Recorder>(journal, "c");
    // Turns false once the object is destroyed, where a plain pointer would be left dangling.
    engine::Ref<engine::GameObject> childRef(&child);
    Step();
    journal.clear();

    scene().Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the frame ends";
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene().Find("parent"), nullptr);
    // The parent is taken down completely, OnDisable and then OnDestroy, before its child.
    EXPECT_THAT(Transitions(), ElementsAre("p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"));
}

TEST_F(LifecycleTest, FixedStepsFollowTheScaledClock) {
    struct Counter : engine::Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& counter = Create("counter").AddComponent<Counter>();
    struct Case {
        float scale;
        int expected;
    };
    for (const Case c : {Case{1.0f, 50}, Case{0.5f, 25}, Case{0.0f, 0}}) {
        counter.fixed = 0;
        engine::Time::Get().SetTimeScale(c.scale);
        StepSeconds(1.0);
        // With fixed steps of 0.02 s, one second gives 50 at full speed, 25 at half speed and none
        // when time stands still. One step more or less is allowed, as a case may begin partway
        // through a step.
        EXPECT_NEAR(counter.fixed, c.expected, 1) << "time scale " << c.scale;
    }
}

TEST_F(LifecycleTest, FindWithTagReturnsTheFirstActiveInCreationOrder) {
    auto& hidden = Create("hidden");
    hidden.tag = "Player";
    // It is the oldest object with the tag, so both lookups must skip it for being inactive: the
    // first gives first, the second gives two objects and not three.
    hidden.SetActive(false);
    auto& first = Create("first");
    first.tag = "Player";
    Create("second").tag = "Player";
    EXPECT_EQ(scene().FindWithTag("Player"), &first);
    EXPECT_EQ(scene().FindAllWithTag("Player").size(), 2u);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    auto& inactive = Create("inactive");
    inactive.SetActive(false);
    auto& mover = Create("mover");
    mover.AddComponent<Recorder>(journal, "m");
    Step();
    journal.clear();
    // Takes effect at once, as no frame runs before the checks. The component is disabled but not
    // destroyed, and the object is now found by its path under the new parent.
    mover.SetParent(&inactive);
    EXPECT_FALSE(mover.activeInHierarchy());
    EXPECT_THAT(Transitions(), ElementsAre("m.OnDisable"));
    EXPECT_EQ(scene().Find("inactive/mover"), &mover);
}

}  // namespace
