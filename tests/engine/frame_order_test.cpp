/*
 * Builds small scenes of components that write their hook calls into one shared journal, steps the
 * frame loop and compares the journal with the exact order expected. An Actor can also run one
 * action from inside its own Update, which is how a test changes the scene in the middle of a
 * pass. The fixture keeps actors by label so that such an action can reach the others. Each test
 * steps at least once before it clears the journal, so the entries compared come from components
 * that have already started, or from ones added on purpose later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"

// The order in which the frame calls FixedUpdate, Update and LateUpdate, and
// what a change made inside one of those calls does to the rest of the pass.
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Journals "<label>.Update" (and Fixed/Late) and runs a one-shot action from
// inside its Update.
class Actor : public engine::Component {
public:
    Actor(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    std::function<void()> duringUpdate;

    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // The exchange empties duringUpdate before the action runs, so it runs once and later
        // frames only note their call. The action runs from a local, so it stays valid even if it
        // sets duringUpdate again.
        if (auto action = std::exchange(duringUpdate, {})) action();
    }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    // Held by reference: the journal must outlive the component.
    std::vector<std::string>& journal_;
    std::string label_;
};

// Only Update: a component that does not implement a hook is never in its pass.
class UpdateOnly : public engine::Component {
public:
    UpdateOnly(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Update() override { journal_.push_back(label_ + ".Update"); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

class FrameOrderTest : public testing_support::EngineFixture {
public:
    using EngineFixture::scene;
    // Objects in this scene update ahead of those in the fixture's own scene, whichever were
    // created first.
    engine::Scene& kept() { return engine::SceneManager::Get().persistentScene(); }

    Actor& AddActor(engine::GameObject& object, const std::string& label) {
        Actor& actor = object.AddComponent<Actor>(journal, label);
        // The map holds plain pointers and does not hear of a destroy, so an entry must not be
        // used once its actor is gone. A repeated label replaces the earlier entry.
        actors[label] = &actor;
        return actor;
    }
    Actor& ActorOn(const std::string& name, const std::string& label, engine::GameObject* parent = nullptr) {
        return AddActor(Create(name, parent), label);
    }
    // The Update entries of one frame, after a frame that starts everything.
    std::vector<std::string> UpdatesOfNextFrame() {
        journal.clear();
        Step();
        std::vector<std::string> updates;
        // The dot in the suffix matters: "a.FixedUpdate" and "a.LateUpdate" end in "Update" but
        // not in ".Update", so both are dropped.
        for (const auto& entry : journal)
            if (entry.ends_with(".Update")) updates.push_back(entry);
        return updates;
    }

    std::map<std::string, Actor*> actors;
};

TEST_F(FrameOrderTest, KeptObjectsFirstThenTheSceneInCreationOrderAndEachHookInItsPass) {
    auto& a = Create("a");
    AddActor(a, "a1");
    a.AddComponent<UpdateOnly>(journal, "a2");
    AddActor(a, "a3");
    ActorOn("b", "b", &a);
    // The keeper is made after a and b and still heads both passes, so its scene and not its age
    // puts it first.
    auto& keeper = kept().CreateObject("keeper");
    AddActor(keeper, "k");
    ActorOn("c", "c");

    Step();
    journal.clear();
    engine::Time::Get().SetTimeScale(0);  // no fixed step in this frame
    Step();
    EXPECT_THAT(journal, ElementsAre("k.Update", "a1.Update", "a2.Update", "a3.Update", "b.Update", "c.Update",
                                     "k.LateUpdate", "a1.LateUpdate", "a3.LateUpdate", "b.LateUpdate", "c.LateUpdate"));
}

TEST_F(FrameOrderTest, ReactivatedAndReEnabledComponentsKeepTheirCreationPlace) {
    auto& first = ActorOn("first", "first");
    ActorOn("second", "second");
    auto& third = ActorOn("third", "third");
    Step();
    first.gameObject().SetActive(false);
    third.SetEnabled(false);
    Step();
    // third comes back before first, so a pass that appended returning components would give
    // second, third, first.
    third.SetEnabled(true);
    first.gameObject().SetActive(true);
    EXPECT_THAT(UpdatesOfNextFrame(), ElementsAre("first.Update", "second.Update", "third.Update"));
}

// A scene torn down takes out many components at once: the rest keep their
// order in every pass, and components added afterwards take their places.
TEST_F(FrameOrderTest, ObjectsDestroyedTogetherLeaveTheRestInOrder) {
    ActorOn("a", "a");
    auto& b = ActorOn("b", "b");
    // c hangs under b and is destroyed with it, which is why it has no entry below although only b
    // and d are named.
    ActorOn("c", "c", &b.gameObject());
    auto& d = ActorOn("d", "d");
    ActorOn("e", "e");
    Step();
    scene().Destroy(b.gameObject());
    scene().Destroy(d.gameObject());
    // Destroy waits for the end of a frame, so this step is what removes the objects before new
    // ones are added.
    Step();
    ActorOn("f", "f");
    // a2 is created after f yet runs right after a: a component's place follows its object first,
    // then the order within that object.
    AddActor(*scene().Find("a"), "a2");
    journal.clear();
    engine::Time::Get().SetTimeScale(0);
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Update", "a2.Update", "e.Update", "f.Update", "a.LateUpdate", "a2.LateUpdate",
                                     "e.LateUpdate", "f.LateUpdate"));
}

// One change made from inside first's Update, and the Update entries of that
// frame and of the next.
struct MidPassCase {
    const char* name;
    // Gets the fixture to reach the scene and the helpers, and the labelled actors to pick a
    // target.
    std::function<void(FrameOrderTest&, std::map<std::string, Actor*>&)> change;
    std::vector<std::string> thisFrame;
    std::vector<std::string> nextFrame;
};

// The journal entry is written before the action runs, so first.Update is in each thisFrame list,
// even when first disables itself.
TEST_F(FrameOrderTest, ChangesMadeDuringAnUpdateApplyToTheRestOfThePassAsTheyStand) {
    using Actors = std::map<std::string, Actor*>;
    // Switching a component or object off or on counts at once for those whose turn is still to
    // come. Destroying, adding, creating and moving to the kept scene leave the running pass alone
    // and show in the next frame: a destroyed late still updates once more, and a kept late moves
    // from last place to first.
    const std::vector<MidPassCase> cases = {
        {"disable a later component",
         [](auto&, Actors& a) { a["late"]->SetEnabled(false); },
         {"first.Update", "middle.Update"},
         {"first.Update", "middle.Update"}},
        {"deactivate a later object",
         [](auto&, Actors& a) { a["late"]->gameObject().SetActive(false); },
         {"first.Update", "middle.Update"},
         {"first.Update", "middle.Update"}},
        {"re-enable a started later component",
         [](auto&, Actors& a) { a["off"]->SetEnabled(true); },
         {"first.Update", "middle.Update", "late.Update", "off.Update"},
         {"first.Update", "middle.Update", "late.Update", "off.Update"}},
        {"disable itself and re-enable the next",
         [](auto&, Actors& a) {
             // first has already had its Update, so disabling it shows only in the next frame.
             // middle is off and on again before its turn and must still run exactly once.
             a["first"]->SetEnabled(false);
             a["middle"]->SetEnabled(false);
             a["middle"]->SetEnabled(true);
         },
         {"first.Update", "middle.Update", "late.Update"},
         {"middle.Update", "late.Update"}},
        {"destroy a later component",
         [](FrameOrderTest& t, Actors& a) { t.scene().Destroy(*a["late"]); },
         {"first.Update", "middle.Update", "late.Update"},
         {"first.Update", "middle.Update"}},
        {"destroy a later object",
         [](FrameOrderTest& t, Actors& a) { t.scene().Destroy(a["middle"]->gameObject()); },
         {"first.Update", "middle.Update", "late.Update"},
         {"first.Update", "late.Update"}},
        {"add a component to a later object",
         [](FrameOrderTest& t, Actors& a) { t.AddActor(a["middle"]->gameObject(), "added"); },
         {"first.Update", "middle.Update", "late.Update"},
         {"first.Update", "middle.Update", "added.Update", "late.Update"}},
        {"create an object",
         [](FrameOrderTest& t, Actors&) { t.ActorOn("created", "created"); },
         {"first.Update", "middle.Update", "late.Update"},
         {"first.Update", "middle.Update", "late.Update", "created.Update"}},
        {"keep a later object across loads",
         [](auto&, Actors& a) { engine::SceneManager::Get().DontDestroyOnLoad(a["late"]->gameObject()); },
         {"first.Update", "middle.Update", "late.Update"},
         {"late.Update", "first.Update", "middle.Update"}},
    };
    for (const MidPassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroy only marks an object until the frame ends, so the roots can be walked while they
        // are being destroyed. The Step below then empties both scenes for this case.
        for (auto* root : scene().roots()) scene().Destroy(*root);
        for (auto* root : kept().roots()) kept().Destroy(*root);
        // Cleared before the Step that destroys the actors, so no entry is left pointing at one
        // from the last case.
        actors.clear();
        Step();
        ActorOn("first", "first");
        ActorOn("middle", "middle");
        ActorOn("late", "late");
        ActorOn("off", "off").SetEnabled(false);
        // off has to be enabled during the next Step so that it gets started, and is disabled only
        // after it. The case that re-enables it expects an Update in the same pass, while a
        // component that has never started waits for the next frame.
        actors["off"]->SetEnabled(true);
        Step();
        actors["off"]->SetEnabled(false);
        // The action runs inside the first call below, while c is still in scope, so capturing it
        // by reference holds.
        actors["first"]->duringUpdate = [this, &c] { c.change(*this, actors); };
        EXPECT_THAT(UpdatesOfNextFrame(), ElementsAreArray(c.thisFrame));
        EXPECT_THAT(UpdatesOfNextFrame(), ElementsAreArray(c.nextFrame));
    }
}

TEST_F(FrameOrderTest, ObjectsCreatedDuringAPassStartNextFrameBeforeTheirFirstUpdate) {
    auto& spawner = ActorOn("spawner", "spawner");
    Step();
    spawner.duringUpdate = [this] { ActorOn("spawned", "spawned"); };
    journal.clear();
    engine::Time::Get().SetTimeScale(0);
    // In the first of the two frames the new object gets neither Update nor LateUpdate; in the
    // second it takes part in both passes, after spawner.
    Step(2);
    EXPECT_THAT(journal, ElementsAre("spawner.Update", "spawner.LateUpdate", "spawner.Update", "spawned.Update",
                                     "spawner.LateUpdate", "spawned.LateUpdate"));
}

TEST_F(FrameOrderTest, FixedUpdateRunsInCreationOrderOncePerFixedStep) {
    ActorOn("a", "a");
    ActorOn("b", "b");
    Step();
    journal.clear();
    // The clock is then at 0.047 s: it owes the steps ending at 0.02 and 0.04 s.
    engine::FrameLoop::Get().Step(0.03);
    // Each owed step is a full FixedUpdate pass, a then b, and both come before the single Update
    // pass. The 0.007 s left over gives no step.
    EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                     "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

}  // namespace
