/*
 * Checks how world poses, change versions and move reports travel down a chain of parented
 * transforms, and how Euler angles map to quaternions. The transform tests build small trees
 * through the fixture, write to one object and read the effect on another. Two of them run a table
 * of named changes in order on one shared tree, so a case starts from what the cases before it
 * left behind. Move reports are drained through the static Transform::TakeMoved, which serves all
 * watched transforms together. The quaternion tests need no scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

// Compares each component separately and without aborting, so a failing pose shows all the axes
// that are off.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class TransformTest : public testing_support::EngineFixture {};

TEST_F(TransformTest, ChildWorldPoseFollowsParentRotationAndScale) {
    auto& parent = Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    // A yaw of 90 turns forward (+z) to right (+x). The child's local (0,0,1) is scaled to
    // (0,0,2), turned to (2,0,0) and added to the parent's (10,0,0), which gives (12,0,0).
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = Create("child", &parent);
    child.transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child.transform().position(), {12, 0, 0});
    // The same path backwards: the world offset from the parent is (0,0,-4), undoing the yaw makes
    // it (4,0,0), and dividing by the scale of 2 leaves (2,0,0).
    child.transform().SetPosition({10, 0, -4});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    auto& parent = Create("parent");
    parent.transform().SetLocalPosition({5, 0, 5});
    parent.transform().SetEulerAngles({0, 45, 0});
    // Each pass uses a new object without a parent, so its local (1,2,3) is also its world
    // position before SetParent.
    for (const bool keepWorld : {true, false}) {
        auto& object = Create(keepWorld ? "kept" : "reset");
        object.transform().SetLocalPosition({1, 2, 3});
        object.SetParent(&parent, keepWorld);
        // With the world pose kept, the parent's yaw of 45 must not show in the object. Otherwise
        // the local numbers stay as written and the object takes on the parent's yaw.
        if (keepWorld) {
            ExpectNear(object.transform().position(), {1, 2, 3});
            EXPECT_NEAR(object.transform().eulerAngles().y, 0, 1e-2f);
        } else {
            ExpectNear(object.transform().localPosition(), {1, 2, 3});
            EXPECT_NEAR(object.transform().eulerAngles().y, 45, 1e-2f);
        }
    }
}

TEST_F(TransformTest, VersionMovesWithEveryChangeOfTheChainAndOnlyThen) {
    auto& top = Create("top");
    auto& middle = Create("middle", &top);
    auto& leaf = Create("leaf", &middle);
    auto& elsewhere = Create("elsewhere");
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The order matters: the last two cases rely on leaf having moved from middle to elsewhere.
    // The unrelated object must be moved before that, while it is still outside leaf's chain.
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"own position set to what it is", [&] { leaf.transform().SetLocalPosition(leaf.transform().localPosition()); },
         false},
        {"own position",
         [&] {
             leaf.transform().Translate({1, 0, 0});
         },
         true},
        {"own rotation",
         [&] {
             leaf.transform().SetLocalEulerAngles({0, 30, 0});
         },
         true},
        {"own scale",
         [&] {
             leaf.transform().SetLocalScale({2, 2, 2});
         },
         true},
        {"parent's position",
         [&] {
             middle.transform().SetLocalPosition({0, 0, -1});
         },
         true},
        {"grandparent's rotation",
         [&] {
             top.transform().Rotate({0, 10, 0});
         },
         true},
        {"an unrelated object",
         [&] {
             elsewhere.transform().SetLocalPosition({0, 5, 0});
         },
         false},
        {"re-parented, world pose kept", [&] { leaf.SetParent(&elsewhere); }, true},
        {"old parent moved after the re-parenting",
         [&] {
             // Differs from the (0,0,-1) set earlier, so this is a real move of middle. The
             // version of leaf must stay because middle is no longer above it.
             middle.transform().SetLocalPosition({9, 0, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        // Read right before the change, so the earlier cases don't count. Just the fact of a
        // difference is tested, not its size, since one change may raise the version by more than
        // one.
        const std::uint64_t before = leaf.transform().version();
        c.change();
        EXPECT_EQ(leaf.transform().version() != before, c.moves) << c.name;
    }
}

// What moves reach a watcher: a watched transform is reported once per take
// when it or anything above it was written or re-parented, and never else.
TEST_F(TransformTest, MovesOfWatchedTransformsAreReportedOnceAndOnlyThen) {
    auto& top = Create("top");
    auto& middle = Create("middle", &top);
    auto& leaf = Create("leaf", &middle);
    auto& sibling = Create("sibling", &middle);
    auto& elsewhere = Create("elsewhere");
    // Nothing else is watched, so each take must yield either leaf alone or an empty list, even
    // when its ancestors are the ones written.
    leaf.transform().Watch();
    std::vector<const engine::Transform*> moved;
    // Empties the vector first, so that it holds just what this one take hands over.
    const auto drain = [&] {
        moved.clear();
        engine::Transform::TakeMoved(moved);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"own position set to what it is", [&] { leaf.transform().SetLocalPosition(leaf.transform().localPosition()); },
         false},
        {"own position",
         [&] {
             leaf.transform().SetLocalPosition({1, 0, 0});
         },
         true},
        {"own rotation",
         [&] {
             leaf.transform().Rotate({0, 30, 0});
         },
         true},
        {"own scale",
         [&] {
             leaf.transform().SetLocalScale({2, 2, 2});
         },
         true},
        {"grandparent's world position",
         [&] {
             top.transform().Translate({0, 0, 3});
         },
         true},
        {"parent and itself, reported once",
         [&] {
             // Three writes that each move leaf, two of them from above. The list must still hold
             // leaf once.
             middle.transform().SetLocalScale({3, 3, 3});
             leaf.transform().SetLocalPosition({4, 0, 0});
             top.transform().SetLocalPosition({0, 1, 0});
         },
         true},
        {"a sibling",
         [&] {
             sibling.transform().SetLocalPosition({0, 9, 0});
         },
         false},
        {"an unrelated object",
         [&] {
             elsewhere.transform().SetLocalPosition({0, 5, 0});
         },
         false},
        {"re-parented, local pose kept", [&] { leaf.SetParent(&elsewhere, false); }, true},
        {"new parent moved",
         [&] {
             elsewhere.transform().SetLocalPosition({7, 0, 0});
         },
         true},
        {"old parent moved",
         [&] {
             // By now leaf hangs under elsewhere, which has no parent, so top is above neither of
             // them.
             top.transform().SetLocalPosition({0, 2, 0});
         },
         false},
        {"old grandparent moved after the parent left it",
         [&] {
             // Puts elsewhere, with leaf below it, under top and takes it out again. The drains
             // throw away the reports of these two re-parentings, so what remains to be seen is
             // whether the move of top still reaches leaf.
             elsewhere.SetParent(&top);
             drain();
             elsewhere.SetParent(nullptr);
             drain();
             top.transform().SetLocalPosition({0, 3, 0});
         },
         false},
        {"moved, then unwatched",
         [&] {
             // Unwatching must also withdraw a move that is already waiting to be taken. This case
             // has to stay last, because leaf is unwatched from here on.
             leaf.transform().SetLocalPosition({5, 0, 0});
             leaf.transform().Unwatch();
         },
         false},
    };
    for (const Case& c : cases) {
        // Discards whatever was recorded before the change, such as moves from building the tree.
        drain();
        c.change();
        drain();
        using Moved = std::vector<const engine::Transform*>;
        // Compares whole vectors of pointers, so a second report of leaf fails as surely as a
        // missing one.
        EXPECT_EQ(moved, c.reported ? Moved{&leaf.transform()} : Moved{}) << c.name;
    }
}

TEST_F(TransformTest, DestroyedMovedTransformIsNotReported) {
    auto& parent = Create("parent");
    auto& child = Create("child", &parent);
    child.transform().Watch();
    // Both writes move the watched child, so a report is waiting when it is unwatched and
    // destroyed.
    parent.transform().SetLocalPosition({1, 0, 0});
    child.transform().SetLocalPosition({0, 1, 0});
    // As a collider does as its object goes: the list must not keep the freed transforms.
    child.transform().Unwatch();
    // Destroy is followed by the flush, so that the objects are gone before the list is taken.
    scene().Destroy(parent);
    scene().FlushDestroyed();
    std::vector<const engine::Transform*> moved;
    engine::Transform::TakeMoved(moved);
    EXPECT_TRUE(moved.empty());
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    const engine::Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {10, 20, 30}, {350, 180, 5}, {0, 90, 45}};
    // Compares the rotations, not the angles: several Euler triples describe one rotation, so
    // {350, 180, 5} may come back as other numbers and still be right.
    for (const auto degrees : cases) {
        const auto q = engine::Quaternion::Euler(degrees);
        const auto back = engine::Quaternion::Euler(q.eulerAngles());
        EXPECT_NEAR(engine::Quaternion::Angle(q, back), 0, 0.1f) << degrees.x << "," << degrees.y << "," << degrees.z;
    }
}

// Pins down the sign of yaw, which the expected positions in the parent and child test depend on.
TEST(QuaternionTest, YawTurnsForwardTowardsRight) {
    ExpectNear(engine::Quaternion::Euler(0, 90, 0) * engine::Vector3::forward(), engine::Vector3::right());
}

}  // namespace
