/*
 * Runs rigid bodies, colliders and raycasts in a live scene and compares the outcome with numbers
 * worked out by hand. Tests build objects with Box and Body, let simulated time pass through Step,
 * StepSeconds or StepFixed, then read back transforms, velocities, contacts and ray hits. Small
 * components act inside the simulation: one counts fixed steps so that StepFixed can stop on an
 * exact one, one records contacts, one drives a platform. Where a value is read with no step in
 * between, the change must take effect at once, so adding a step there would weaken the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

// Expected values below are computed from these two constants, so they hold only while the engine
// runs with the same step length and gravity.
constexpr float kFixedStep = 0.02f;
constexpr float kGravity = 9.81f;

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct FixedCounter : engine::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

struct CollisionLog : engine::Component {
    std::vector<engine::Collision> entered;
    void OnCollisionEnter(const engine::Collision& collision) override { entered.push_back(collision); }
};

// Moves its object along x at a steady speed, step by step. (Moved in Update
// instead, a platform jerks between one and two frames' travel per step and
// what rides on it slips.)
struct Conveyor : engine::Component {
    float speed = 1;
    void FixedUpdate() override { transform().Translate({speed * engine::Time::Get().deltaTime(), 0, 0}); }
};

class PhysicsTest : public testing_support::EngineFixture {
protected:
    // The position is the box's centre in world space, also under a parent. Without Body the
    // object is a static collider.
    GameObject& Box(const std::string& name, Vector3 position, Vector3 size, GameObject* parent = nullptr) {
        GameObject& object = Create(name, parent);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }
    Rigidbody& Body(GameObject& object, float mass = 1) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetMass(mass);
        return body;
    }
    GameObject& Floor() { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }
    // Steps frames until exactly `count` more fixed steps have run.
    void StepFixed(int count) {
        // Counts fixed steps rather than frames, because a frame may pass without running one.
        const int target = counter_.steps + count;
        while (counter_.steps < target) Step();
    }

private:
    // The base fixture is constructed before this initializer runs, so Create already works here.
    // The clock object must live as long as the test, since StepFixed reads through this
    // reference.
    FixedCounter& counter_ = Create("clock").AddComponent<FixedCounter>();
};

TEST_F(PhysicsTest, BodyFallsUnderGravityThenRestsOnStaticFloor) {
    Floor();
    auto& box = Box("box", {0, 5, 0}, {1, 1, 1});
    auto& body = Body(box);
    constexpr int kFallSteps = 25;
    StepFixed(kFallSteps);
    const float t = kFallSteps * kFixedStep;
    // After 25 steps t is 0.5 s, so the formula gives a drop of 1.226 m and a height of 3.774.
    // Stepwise integration need not land on the curve: updating velocity before position would
    // drop 1.275 m, hence the wide tolerance. Velocity grows linearly to -4.905, so its bound can
    // be tight.
    EXPECT_NEAR(box.transform().position().y, 5 - 0.5f * kGravity * t * t, 0.15f);
    EXPECT_NEAR(body.velocity().y, -kGravity * t, 0.01f);

    StepSeconds(3);
    // The floor is centred at -0.5 and 1 m thick, so its top lies at 0 and a 1 m box rests with
    // its centre at 0.5.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(body.velocity().Length(), 0.05f);
}

TEST_F(PhysicsTest, KinematicOrGravityFreeBodiesHangInTheAir) {
    struct Case {
        bool kinematic;
        bool useGravity;
    };
    float x = 0;
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // Earlier boxes stay in the scene, so each case moves 5 m along x to keep clear of them.
        auto& box = Box("box", {x += 5, 5, 0}, {1, 1, 1});
        auto& body = Body(box);
        body.SetKinematic(c.kinematic);
        body.SetUseGravity(c.useGravity);
        StepSeconds(1);
        EXPECT_FLOAT_EQ(box.transform().position().y, 5) << c.kinematic;
        EXPECT_FLOAT_EQ(body.velocity().y, 0) << c.kinematic;
    }
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnRule) {
    constexpr float kMass = 2;
    constexpr float kAmount = 10;
    struct Case {
        ForceMode mode;
        float expectedDelta;
    };
    // With mass 2, amount 10 and a 0.02 s step the expected changes are 0.1, 0.2, 5 and 10. Force
    // and Impulse divide by mass; Force and Acceleration scale with the step.
    const Case cases[] = {
        {ForceMode::Force, kAmount / kMass * kFixedStep},
        {ForceMode::Acceleration, kAmount * kFixedStep},
        {ForceMode::Impulse, kAmount / kMass},
        {ForceMode::VelocityChange, kAmount},
    };
    float z = 0;
    for (const Case& c : cases) {
        auto& body = Body(Box("box", {0, 0, z += 5}, {1, 1, 1}), kMass);
        body.SetUseGravity(false);
        body.AddForce({kAmount, 0, 0}, c.mode);
        StepFixed(1);
        EXPECT_NEAR(body.velocity().x, c.expectedDelta, 1e-4f) << static_cast<int>(c.mode);
        // If the force were not cleared after its step, the Force case would read 0.2 here instead
        // of 0.1.
        StepFixed(1);
        EXPECT_NEAR(body.velocity().x, c.expectedDelta, 1e-4f) << "a force lasts one step only";
    }
}

TEST_F(PhysicsTest, TorqueVelocityChangeIgnoresInertia) {
    // Unequal sides and a mass of 3 give a different inertia about each axis, so a torque wrongly
    // divided by inertia would not come out as exactly 2.
    auto& body = Body(Box("box", {0, 0, 0}, {1, 4, 2}), 3);
    body.SetUseGravity(false);
    body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    ExpectNear(body.angularVelocity(), {0, 2, 0}, 1e-4f);
}

TEST_F(PhysicsTest, FrozenRotationStaysFrozenUnderOffCentreForce) {
    float x = 0;
    // The unconstrained run is the control: it must spin, which proves that the push has a turning
    // effect and that the frozen run does not pass for lack of one.
    for (const std::uint32_t constraints :
         {std::uint32_t{engine::kFreezeNone}, std::uint32_t{engine::kFreezeRotation}}) {
        auto& box = Box("box", {x += 5, 0, 0}, {1, 1, 1});
        auto& body = Body(box);
        body.SetUseGravity(false);
        body.SetConstraints(constraints);
        body.AddForceAtPosition({0, 0, 5}, {0.5f, 0.5f, 0}, ForceMode::Impulse);
        StepFixed(10);
        const bool frozen = constraints == engine::kFreezeRotation;
        EXPECT_EQ(body.angularVelocity().Length() == 0, frozen);
        EXPECT_EQ(engine::Quaternion::Angle(box.transform().rotation(), engine::Quaternion::identity()) < 1e-3f,
                  frozen);
        EXPECT_NEAR(body.velocity().z, 5, 1e-3f) << "the push still moves it";
    }
}

TEST_F(PhysicsTest, CenterOfMassOffsetKeepsTheTransformAtTheObjectOrigin) {
    auto& box = Box("box", {2, 0, 0}, {1, 1, 1});
    auto& body = Body(box);
    body.SetUseGravity(false);
    // The box stands at x = 2 and the offset is local, so the centre of mass lies at x = 3. In 20
    // steps the body turns about 3 * 0.4 = 1.2 rad, near 69 degrees, while that point stays put
    // and the object's origin circles it.
    body.SetCenterOfMass({1, 0, 0});
    body.SetAngularVelocity({0, 3, 0});
    StepFixed(20);
    const engine::Transform& t = box.transform();
    EXPECT_GT(engine::Quaternion::Angle(t.rotation(), engine::Quaternion::identity()), 30);
    ExpectNear(t.TransformPoint(body.centerOfMass()), {3, 0, 0}, 1e-3f);
    ExpectNear(body.GetPointVelocity({3, 0, 0}), {0, 0, 0}, 1e-3f);
}

TEST_F(PhysicsTest, MassChangedAtRuntimeRebuildsTheBodyAndKeepsItsVelocity) {
    auto& body = Body(Box("box", {0, 0, 0}, {1, 1, 1}), 1);
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    StepFixed(1);
    body.SetMass(4);
    EXPECT_FLOAT_EQ(body.velocity().x, 1);
    // An impulse of 4 on mass 4 adds 1, giving 2. Had the old mass of 1 still counted, the
    // velocity would be 5.
    body.AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(body.velocity().x, 2);
}

TEST_F(PhysicsTest, CollisionEnterReachesBothBodiesWithTheOtherObject) {
    auto& left = Box("left", {0, 0, 0}, {1, 1, 1});
    auto& right = Box("right", {3, 0, 0}, {1, 1, 1});
    auto& leftLog = left.AddComponent<CollisionLog>();
    auto& rightLog = right.AddComponent<CollisionLog>();
    for (auto* object : {&left, &right}) Body(*object).SetUseGravity(false);
    // The facing sides are 2 m apart, so at 5 m/s they meet after 0.4 s, well within the second
    // simulated.
    left.GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    StepSeconds(1);

    ASSERT_EQ(leftLog.entered.size(), 1u);
    ASSERT_EQ(rightLog.entered.size(), 1u);
    EXPECT_EQ(leftLog.entered[0].gameObject, &right);
    EXPECT_EQ(rightLog.entered[0].gameObject, &left);
    EXPECT_EQ(leftLog.entered[0].rigidbody, right.GetComponent<Rigidbody>());
    // The normal points from the other object towards the one being told, so the two logs hold
    // opposite signs. The relative velocity is the other's minus one's own before the impact: 5 -
    // 0 for the right box.
    ExpectNear(leftLog.entered[0].normal, {-1, 0, 0}, 1e-3f);
    ExpectNear(rightLog.entered[0].normal, {1, 0, 0}, 1e-3f);
    ExpectNear(rightLog.entered[0].relativeVelocity, {5, 0, 0}, 1e-3f);
    EXPECT_NEAR(leftLog.entered[0].point.x, 2.5f, 0.1f);
}

TEST_F(PhysicsTest, KinematicPlatformMovedByAScriptCarriesTheBoxOnIt) {
    // The floor is lowered far out of reach, so a box that slipped off the platform would fail the
    // height check below.
    Floor().transform().SetPosition({0, -10, 0});
    auto& platform = Box("platform", {0, 0, 0}, {6, 0.5f, 6});
    Body(platform).SetKinematic(true);
    platform.AddComponent<Conveyor>();
    // The platform's top is at 0.25, and half the box's height brings its centre to 0.75.
    auto& box = Box("box", {0, 0.75f, 0}, {1, 1, 1});
    Body(box);
    StepSeconds(2);

    const float carried = platform.transform().position().x;
    EXPECT_GT(carried, 1.9f);
    // Nothing but contact with the platform moves the box sideways. If the platform were treated
    // as jumping from place to place with no speed, the box would stay near x = 0.
    EXPECT_NEAR(box.transform().position().x, carried, 0.15f);
    EXPECT_NEAR(box.transform().position().y, 0.75f, 0.05f);
}

// A body moved by hand every step (the city's traffic) is filed in the
// broadphase with room to spare: rays find it only where it now lies, moved
// within that room or past it, before the world steps and after.
TEST_F(PhysicsTest, KinematicBodyMovedByHandIsFoundOnlyWhereItNowLies) {
    auto& car = Box("car", {0, 0, -30}, {1, 1, 1});
    auto& body = Body(car);
    body.SetKinematic(true);
    StepFixed(1);
    engine::RaycastHit hit;
    for (const float x : {0.6f, 1.2f, 1.8f, 6.0f, 6.6f}) {
        body.MovePosition({x, 0, -30});
        for (const bool stepped : {false, true}) {
            // This ray runs 1 m to the side, half a metre clear of the box, and for the short
            // moves it crosses the place just left. At x = 1.2 it runs along 0.2, inside the old
            // span of 0.1 to 1.1, so a stale position would be hit.
            EXPECT_FALSE(engine::Physics::Raycast({x - 1, 0, 0}, {0, 0, -1}, hit, 100)) << x << " stepped " << stepped;
            ASSERT_TRUE(engine::Physics::Raycast({x, 0, 0}, {0, 0, -1}, hit, 100)) << x << " stepped " << stepped;
            // The near face lies at z = -29.5. On the first pass this must hold before a fixed
            // step has run since the move.
            EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
            StepFixed(1);
        }
    }
}

TEST_F(PhysicsTest, DynamicBodyUnderAMovingParentRidesAlongKeepingItsVelocity) {
    auto& carrier = Create("carrier");
    auto& box = Box("box", {0, 0, 0}, {1, 1, 1}, &carrier);
    auto& body = Body(box);
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 1});
    StepFixed(1);
    const Vector3 before = box.transform().position();

    carrier.transform().SetLocalPosition(carrier.transform().localPosition() + Vector3{5, 0, 0});
    StepFixed(1);
    // The parent's jump adds 5 on x and the body's own velocity adds 1 * 0.02 on z. The jump must
    // not turn into velocity.
    ExpectNear(box.transform().position(), before + Vector3{5, 0, kFixedStep}, 1e-3f);
    ExpectNear(body.velocity(), {0, 0, 1}, 1e-4f);
}

TEST_F(PhysicsTest, StaticColliderUnderAMovingParentFollowsIt) {
    auto& mover = Create("mover");
    Box("ledge", {0, 0, 0}, {2, 1, 2}, &mover);
    // The ledge's collider was made at the origin. If it stayed there, the box at x = 20 would
    // fall past it instead of resting at 0.5 + 0.5 = 1.
    mover.transform().SetLocalPosition({20, 0, 0});
    auto& box = Box("box", {20, 3, 0}, {1, 1, 1});
    Body(box);
    StepSeconds(2);
    EXPECT_NEAR(box.transform().position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, ColliderReparentedOntoABodyJoinsItAndLeavesItWhenTakenOff) {
    auto& cart = Box("cart", {0, 10, 0}, {1, 1, 1});
    auto& body = Body(cart);
    body.SetUseGravity(false);
    auto& plank = Box("plank", {5, 10, 0}, {1, 1, 1});
    auto& collider = *plank.GetComponent<BoxCollider>();
    Step();
    ASSERT_EQ(collider.attachedRigidbody(), nullptr);

    plank.SetParent(&cart);
    EXPECT_EQ(collider.attachedRigidbody(), &body) << "known at once, not only after a step";
    body.SetVelocity({0, 0, 1});
    StepFixed(10);
    EXPECT_NEAR(plank.transform().position().z, 0.2f, 0.01f) << "carried by the body";

    plank.SetParent(nullptr);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    const Vector3 left = plank.transform().position();
    StepFixed(10);
    // The cart still moves at 1 m/s, so a plank that had stayed attached would drift another 0.2 m
    // in these ten steps.
    ExpectNear(plank.transform().position(), left, 1e-4f);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({5, 20, left.z}, {0, -1, 0}, hit, 20));
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_EQ(hit.rigidbody, nullptr) << "static again";
}

TEST_F(PhysicsTest, DisabledColliderStopsHoldingABodyEvenAsleep) {
    auto& floor = Floor();
    auto& box = Box("box", {0, 0.5f, 0}, {1, 1, 1});
    auto& body = Body(box);
    StepSeconds(4);
    ASSERT_TRUE(body.IsSleeping());

    // A sleeping body is not simulated, so disabling its support has to wake it or it would hang
    // in place.
    floor.GetComponent<BoxCollider>()->SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(box.transform().position().y, -2);
}

TEST_F(PhysicsTest, RestingBodyFallsAsleepAndWakesWhenPushed) {
    Floor();
    auto& body = Body(Box("box", {0, 0.5f, 0}, {1, 1, 1}));
    StepSeconds(4);
    ASSERT_TRUE(body.IsSleeping());
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    // Checked before a step runs, so AddForce itself must wake the body.
    EXPECT_FALSE(body.IsSleeping());
    StepFixed(1);
    // The bound is below the 3 m/s given because friction with the floor already slows the box.
    EXPECT_GT(body.velocity().z, 2);
}

}  // namespace
