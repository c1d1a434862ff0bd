/*
 * Checks LazyRef, a reference that holds either an object or a builder which makes the object on
 * first use. The tests wrap builders that create objects in the fixture's scene, then use the
 * build counter, the scene and the journal to see when a builder ran. Copies share one build, and
 * comparing entries does not set it off. Entries made with InSceneOf build into their owner's
 * scene and depend on that owner still being there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/LazyRef.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::LazyRef;
using ::testing::ElementsAre;

// Notes in Awake the label its builder gave it after adding it: a component
// awoken before its builder finished would note an empty label.
class Labelled : public engine::Component {
public:
    explicit Labelled(std::vector<std::string>& journal) : journal_(journal) {}
    std::string label;
    void Awake() override { journal_.push_back("awake " + label); }

private:
    // Held by reference, so the journal must outlive the component.
    std::vector<std::string>& journal_;
};

class LazyRefTest : public testing_support::EngineFixture {
protected:
    int builds = 0;

    LazyRef<GameObject> Counting(const std::string& name) {
        // The name is captured by value, because the builder runs later, when the caller's string
        // may be gone.
        return LazyRef<GameObject>([this, name] {
            ++builds;
            return &Create(name);
        });
    }
    // InSceneOf takes a component as owner; this one sits on an object of its own that a test can
    // destroy.
    engine::Component& Owner() { return Create("owner").AddComponent<engine::Component>(); }
};

TEST_F(LazyRefTest, BuildsOnFirstUseOnlyAndCopiesShareTheBuild) {
    const LazyRef<GameObject> entry = Counting("level");
    const LazyRef<GameObject> copy = entry;
    EXPECT_FALSE(entry.built());
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(scene().Find("level"), nullptr);

    // Building through the copy also marks the original as built, since both share one build.
    EXPECT_EQ(copy->name(), "level");
    EXPECT_TRUE(entry.built());
    EXPECT_EQ(entry.get(), copy.get());
    EXPECT_EQ(entry.get(), scene().Find("level"));
    engine::Ref<GameObject> asRef = entry;
    EXPECT_EQ(asRef.get(), copy.get());
    EXPECT_EQ(builds, 1);
}

TEST_F(LazyRefTest, ComparingAndReorderingBuildNothing) {
    std::vector<LazyRef<GameObject>> list = {Counting("a"), Counting("b"), Counting("c")};
    const auto b = list[1];
    std::reverse(list.begin(), list.end());
    // Reversing gives c, b, a, so b keeps the middle place and must still equal the copy taken
    // before.
    EXPECT_EQ(list[1], b);
    EXPECT_FALSE(list[0] == b);
    // An unbuilt entry can answer this without building: its object does not exist yet, so it
    // cannot be the one in the Ref.
    EXPECT_FALSE(list[0] == engine::Ref<GameObject>(&Create("elsewhere")));
    EXPECT_EQ(builds, 0);

    const engine::Ref<GameObject> built = list[1].get();
    EXPECT_TRUE(list[1] == built);
    EXPECT_FALSE(list[0] == built);
    EXPECT_EQ(builds, 1);
}

TEST_F(LazyRefTest, EmptyBuiltAndDestroyedEntries) {
    const LazyRef<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == engine::Ref<GameObject>());

    auto& object = Create("ready");
    const LazyRef<GameObject> ready(&object);
    EXPECT_TRUE(ready.built());
    EXPECT_EQ(ready.get(), &object);

    const LazyRef<GameObject> nothing(LazyRef<GameObject>::Builder([] { return nullptr; }));
    // Asking whether an entry is set runs its builder. A null result counts as built, so the entry
    // is empty and the builder is done with.
    EXPECT_FALSE(nothing);
    EXPECT_TRUE(nothing.built());

    scene().Destroy(object);
    // Destruction takes effect at the end of the frame, so the entry turns empty only after a
    // step.
    Step();
    EXPECT_FALSE(ready) << "an entry reads as empty once its object is gone, like a Ref";
}

// A level's objects are awoken only once the whole level is built, in
// creation order, as if the builder had filled the scene at load.
TEST_F(LazyRefTest, InTheOwnersSceneEverythingIsBuiltBeforeAnythingAwakes) {
    const auto entry = LazyRef<GameObject>::InSceneOf(Owner(), [this](engine::Scene& scene) {
        auto& root = scene.CreateObject("Level1");
        for (const char* name : {"first", "second"}) {
            auto& part = scene.CreateObject(name, &root);
            // The label is set after AddComponent returns. Had Awake run inside that call, the
            // journal would read "awake " with no name.
            part.AddComponent<Labelled>(journal).label = name;
        }
        return &root;
    });
    EXPECT_TRUE(journal.empty());
    // This test for truth runs the builder, and both parts have been awoken by the time it
    // returns.
    ASSERT_TRUE(entry);
    EXPECT_THAT(journal, ElementsAre("awake first", "awake second"));
    EXPECT_EQ(&entry->scene(), &scene());
}

TEST_F(LazyRefTest, AnEntryWhoseOwnerIsGoneBuildsNothing) {
    auto& owner = Owner();
    const auto entry = LazyRef<GameObject>::InSceneOf(owner, [](engine::Scene& scene) {
        auto& object = scene.CreateObject("late");
        return &object;
    });
    scene().Destroy(owner.gameObject());
    // The owner has to be really gone before the entry is asked, or the builder would still run
    // and create "late".
    Step();
    EXPECT_FALSE(entry);
    EXPECT_EQ(scene().Find("late"), nullptr);
}

TEST_F(LazyRefTest, ABuilderThatReachesItsOwnEntryGetsNothing) {
    LazyRef<GameObject> entry;
    // Assigned to an entry that already exists, so the lambda can capture that same entry by
    // reference.
    entry = LazyRef<GameObject>(LazyRef<GameObject>::Builder([&] {
        // While the build is under way the entry reads as null instead of running the builder
        // again, which would recurse without end. The builder therefore goes on to create "outer".
        GameObject* inner = entry.get();
        return inner ? inner : &Create("outer");
    }));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name(), "outer");
}

}  // namespace
