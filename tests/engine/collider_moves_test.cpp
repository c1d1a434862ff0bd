/*
 * Moves, turns, scales, re-parents, disables and destroys objects that carry colliders, then asks
 * the physics world by ray what stands where. The tests share a fixture with a small hierarchy,
 * grandparent over parent over plank, and a separate object to move things under. A change is made
 * through the transform or the object, frames are stepped so that physics can take it in, and a
 * ray is then cast down at the old place and at the new. A probe made before the frames are
 * stepped would prove nothing about following.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// A ray starts at y 10 and reaches 20 down, to y -10, so it passes right through colliders that
// stand around y 0.
constexpr float kProbeHeight = 10;
constexpr float kProbeLength = 20;
constexpr int kSettleFrames = 3;
// Small enough that what was moved would still be under the probes.
constexpr Vector3 kNudge{0.1f, 0, 0};

// A static plank 6 m along x, under a parent and a grandparent, and an object
// elsewhere; every way of moving the plank must reach the physics world.
class ColliderMovesTest : public testing_support::EngineFixture {
protected:
    ColliderMovesTest() {
        // The objects are members with initializers, so they exist before this body runs. The
        // plank then spans x -3 to 3 and z -0.5 to 0.5 around the origin.
        plank.AddComponent<BoxCollider>().SetSize({6, 1, 1});
        elsewhere.transform().SetPosition({20, 0, 0});
        Settle();
    }

    // Frames enough for a fixed step or two, whatever the frame's phase.
    void Settle() { Step(kSettleFrames); }
    // What a ray straight down onto (x, z) hits.
    const BoxCollider* Below(float x, float z) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast({x, kProbeHeight, z}, {0, -1, 0}, hit, kProbeLength)) return nullptr;
        // Null comes back for a miss and also for a collider that is not a box, so a null result
        // means that no box was the first thing hit.
        return dynamic_cast<const BoxCollider*>(hit.collider);
    }
    const BoxCollider* plankCollider() { return plank.GetComponent<BoxCollider>(); }

    // Members are made in the order they are declared, and each child takes the address of its
    // parent, so a parent must stay above its child.
    GameObject& grandparent = Create("grandparent");
    GameObject& parent = Create("parent", &grandparent);
    GameObject& plank = Create("plank", &parent);
    GameObject& elsewhere = Create("elsewhere");
};

TEST_F(ColliderMovesTest, EveryWayOfMovingAStaticColliderMovesItInThePhysicsWorld) {
    struct Probe {
        float x;
        float z;
    };
    struct Case {
        const char* name;
        std::function<void()> move;
        Probe now;   // must be hit after the move, was empty before
        Probe left;  // was hit before the move, must be empty after
    };
    const Quaternion quarterTurn = Quaternion::Euler(0, 90, 0);
    // Scaling by 1/6 and 6 turns the 6 x 1 x 1 plank into 1 x 1 x 6. It then reaches z 3 and
    // covers the probe at z 2.5, while x ends at 0.5 and leaves the probe at x 2.5 empty, just as
    // a quarter turn does.
    const Vector3 alongZ{1.0f / 6, 1, 6};
    const std::vector<Case> cases = {
        {"own position",
         [this] {
             plank.transform().SetLocalPosition({10, 0, 0});
         },
         {10, 0},
         {0, 0}},
        {"own rotation", [&] { plank.transform().SetLocalRotation(quarterTurn); }, {0, 2.5f}, {2.5f, 0}},
        {"own scale", [&] { plank.transform().SetLocalScale(alongZ); }, {0, 2.5f}, {2.5f, 0}},
        {"parent's position",
         [this] {
             parent.transform().SetLocalPosition({0, 0, 10});
         },
         {0, 10},
         {0, 0}},
        {"grandparent's rotation", [&] { grandparent.transform().SetRotation(quarterTurn); }, {0, 2.5f}, {2.5f, 0}},
        {"grandparent's scale", [&] { grandparent.transform().SetLocalScale(alongZ); }, {0, 2.5f}, {2.5f, 0}},
        {"re-parented, local pose kept", [this] { plank.SetParent(&elsewhere, false); }, {20, 0}, {0, 0}},
        {"re-parented, then the new parent moved",
         [this] {
             // Without the false, the plank keeps its place in the world, at the origin and not at
             // x 20. Moving the new parent by 10 along z therefore brings it to (0, 10).
             plank.SetParent(&elsewhere);
             // The physics world takes in the new parent first, so that the move after it is a
             // change of its own and not part of the re-parenting.
             Settle();
             elsewhere.transform().Translate({0, 0, 10});
         },
         {0, 10},
         {0, 0}},
        {"parent re-parented under another object", [this] { parent.SetParent(&elsewhere, false); }, {20, 0}, {0, 0}},
        {"moved while inactive, then activated",
         [this] {
             parent.SetActive(false);
             // Frames pass both before and after the move, so the collider is really out of use
             // when its transform changes, and switching it on again must pick up the new pose.
             Settle();
             plank.transform().SetLocalPosition({10, 0, 0});
             Settle();
             parent.SetActive(true);
         },
         {10, 0},
         {0, 0}},
        {"moved while its collider was disabled, then enabled",
         [this] {
             plank.GetComponent<BoxCollider>()->SetEnabled(false);
             Settle();
             grandparent.transform().SetLocalPosition({0, 0, 10});
             Settle();
             plank.GetComponent<BoxCollider>()->SetEnabled(true);
         },
         {0, 10},
         {0, 0}},
    };
    for (const Case& c : cases) {
        // The cases share one hierarchy and any of them may have changed it, so every pose and
        // parent goes back to the start before the next.
        for (GameObject* object : {&grandparent, &parent, &plank}) {
            object->transform().SetLocalPosition({});
            object->transform().SetLocalRotation({});
            object->transform().SetLocalScale(Vector3::one());
        }
        // Passing false keeps the local poses just reset, which puts the plank back at the origin.
        // Keeping the world pose would leave it where the last case had taken it.
        plank.SetParent(&parent, false);
        parent.SetParent(&grandparent, false);
        elsewhere.transform().SetPosition({20, 0, 0});
        Settle();
        // The start is checked as well: without it, a case whose probes were already in their
        // final state would pass though nothing had moved.
        ASSERT_EQ(Below(c.now.x, c.now.z), nullptr) << c.name;
        ASSERT_EQ(Below(c.left.x, c.left.z), plankCollider()) << c.name;

        c.move();
        Settle();
        EXPECT_EQ(Below(c.now.x, c.now.z), plankCollider()) << c.name << ": not found where it is";
        EXPECT_EQ(Below(c.left.x, c.left.z), nullptr) << c.name << ": still found where it was";
    }
}

// A solid collider under a body is part of the body's shape: turned on the
// body (as a bus's rear section turns at its joint), it is found where it now
// stands, for a body standing still and one that moves.
TEST_F(ColliderMovesTest, AColliderTurnedOnItsBodyMovesInTheBodysShape) {
    for (const bool kinematic : {true, false}) {
        GameObject& body = Create(kinematic ? "kinematic body" : "moving body");
        body.transform().SetPosition({40, 0, 0});
        auto& rigidbody = body.AddComponent<engine::Rigidbody>();
        rigidbody.SetKinematic(kinematic);
        // Without gravity the body that is not kinematic stays at its height while frames pass, so
        // both kinds can be probed at the same points.
        rigidbody.SetUseGravity(false);
        body.AddComponent<BoxCollider>().SetSize({1, 1, 1});
        GameObject& arm = Create("arm", &body);
        auto& box = arm.AddComponent<BoxCollider>();
        box.SetSize({1, 1, 4});
        // The box reaches from z -5 to -1 behind the body at x 40, so (40, -3) is its middle. A
        // turn of -90 about y swings that middle to (43, 0).
        box.SetCenter({0, 0, -3});
        Settle();
        ASSERT_EQ(Below(40, -3), &box) << body.name();
        ASSERT_EQ(Below(43, 0), nullptr) << body.name();
        arm.transform().SetLocalRotation(Quaternion::Euler(0, -90, 0));
        Settle();
        EXPECT_EQ(Below(43, 0), &box) << body.name();
        EXPECT_EQ(Below(40, -3), nullptr) << body.name();
        // The next body is built on the same spot, so this one has to be gone from the physics
        // world first.
        scene().Destroy(body);
        Settle();
    }
}

TEST_F(ColliderMovesTest, OldParentNoLongerCarriesAColliderTakenFromIt) {
    // The plank keeps its world pose here and stays at the origin. From now on only `elsewhere`
    // may carry it, whatever the two old ancestors do.
    plank.SetParent(&elsewhere);
    Settle();
    parent.transform().SetLocalPosition({0, 0, 10});
    grandparent.transform().SetLocalScale({3, 3, 3});
    Settle();
    EXPECT_EQ(Below(0, 0), plankCollider());
    EXPECT_EQ(Below(0, 10), nullptr);
}

// Destroyed in every order, with moves pending: the world forgets what went
// and still follows what stays (the sanitizers catch a stale watch).
TEST_F(ColliderMovesTest, DestroyingWatchedObjectsInAnyOrderLeavesTheRestFollowing) {
    struct Case {
        const char* name;
        std::function<void(GameObject& holder, GameObject& part)> destroy;
    };
    const std::vector<Case> cases = {
        {"the part, then its holder a frame later",
         [this](GameObject& holder, GameObject& part) {
             scene().Destroy(part);
             Settle();
             holder.transform().Translate(kNudge);
             scene().Destroy(holder);
         }},
        {"the part, then its holder in the same frame",
         [this](GameObject& holder, GameObject& part) {
             part.transform().Translate(kNudge);
             scene().Destroy(part);
             scene().Destroy(holder);
         }},
        {"the holder, then the part in the same frame",
         [this](GameObject& holder, GameObject& part) {
             holder.transform().Translate(kNudge);
             scene().Destroy(holder);
             scene().Destroy(part);
         }},
        {"the holder alone, just after moving",
         [this](GameObject& holder, GameObject&) {
             holder.transform().Translate(kNudge);
             scene().Destroy(holder);
         }},
    };
    float x = -10;
    // Each holder stands at z -10 with its part 2 further on, at z -8. Successive cases are 2
    // apart in x, so a leftover of one isn't hit by the probes of the next.
    for (const Case& c : cases) {
        GameObject& holder = Create(std::string("holder ") + c.name, &grandparent);
        holder.transform().SetPosition({x, 0, -10});
        holder.AddComponent<BoxCollider>();
        GameObject& part = Create("part", &holder);
        part.transform().SetLocalPosition({0, 0, 2});
        part.AddComponent<BoxCollider>();
        Settle();
        ASSERT_NE(Below(x, -8), nullptr) << c.name;

        c.destroy(holder, part);
        Settle();
        EXPECT_EQ(Below(x, -10), nullptr) << c.name;
        EXPECT_EQ(Below(x, -8), nullptr) << c.name;
        x += 2;
    }
    // The holders were children of this grandparent too. Moving it after they have gone shows that
    // the plank is still followed and that nothing reaches for a destroyed child.
    grandparent.transform().SetLocalPosition({0, 0, 10});
    Settle();
    EXPECT_EQ(Below(0, 10), plankCollider()) << "the plank still follows its grandparent";
}

}  // namespace
