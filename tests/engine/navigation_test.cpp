/*
 * Checks that agents walk on a navigation surface, arrive, wait, avoid each other and stay put
 * when they cannot move. The tests build a surface from hand-made quads, spawn agents beneath it
 * and take one step before setting destinations, because the mesh is expected to be built by then.
 * After that they let time run and look at positions. Both helpers fill their objects inside the
 * Spawn callback, so the components find their settings in place when they wake.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshSurface;
using engine::Vector3;

constexpr float kFloorHalf = 10;
constexpr float kStepUp = 0.15f;

// A 20 m square floor and, east of it, a kerb-high pavement joined to it.
std::shared_ptr<engine::NavGeometry> Ground() {
    auto g = std::make_shared<engine::NavGeometry>();
    g->AddQuad({-kFloorHalf, 0, -kFloorHalf}, {kFloorHalf, 0, -kFloorHalf}, {kFloorHalf, 0, kFloorHalf},
               {-kFloorHalf, 0, kFloorHalf});
    // The two quads meet at x = 10 but differ by 0.15 in height, with no riser between them, so
    // crossing depends on the surface bridging a step of that size.
    g->AddQuad({kFloorHalf, kStepUp, -kFloorHalf}, {2 * kFloorHalf, kStepUp, -kFloorHalf},
               {2 * kFloorHalf, kStepUp, kFloorHalf}, {kFloorHalf, kStepUp, kFloorHalf});
    return g;
}

class NavigationTest : public testing_support::EngineFixture {
protected:
    // Filled before it wakes, as a scene builder fills its objects.
    NavMeshSurface& Surface(std::shared_ptr<const engine::NavGeometry> geometry) {
        auto& object = scene().Spawn("Surface", nullptr, [&](engine::GameObject& o) {
            // Centred on x = 5 with a size of 30, the surface reaches from x = -10 to 20, just the
            // floor and the pavement together.
            o.transform().SetLocalPosition({kFloorHalf / 2, 0, 0});
            auto& surface = o.AddComponent<NavMeshSurface>();
            // Moved out of the parameter, so this callback can serve one spawn only.
            surface.geometry = std::move(geometry);
            surface.size = {3 * kFloorHalf, 4, 3 * kFloorHalf};
        });
        return *object.GetComponent<NavMeshSurface>();
    }
    NavMeshAgent& Agent(NavMeshSurface& surface, const char* name, Vector3 at) {
        auto& object = scene().Spawn(name, &surface.gameObject(), [&](engine::GameObject& o) {
            // Sets the world position: the parent stands at x = 5, and a local position would
            // shift the agent by that much.
            o.transform().SetPosition(at);
            o.AddComponent<NavMeshAgent>();
        });
        return *object.GetComponent<NavMeshAgent>();
    }
    void Walk(double seconds) { StepSeconds(seconds); }
};

TEST_F(NavigationTest, AnAgentWalksOverTheKerbAndStandsExactlyOnItsDestination) {
    auto& surface = Surface(Ground());
    auto& agent = Agent(surface, "Walker", {-8, 0, 0});
    Step();
    ASSERT_TRUE(surface.built());
    ASSERT_TRUE(agent.onMesh());
    const Vector3 goal{15, kStepUp, 2};
    agent.SetDestination(goal);
    Walk(1);
    // After a second the agent should be well under way; half the default speed leaves room for
    // speeding up.
    EXPECT_GT(agent.velocity().Length(), 0.5f * NavMeshAgent::kDefaultSpeed);
    Walk(30);
    EXPECT_TRUE(agent.arrived());
    // Exact equality: on arrival the agent stands on the goal itself, raised height included, not
    // just near it.
    EXPECT_EQ(agent.transform().position(), goal);
}

TEST_F(NavigationTest, AStoppedAgentWaitsUntilItIsLetGo) {
    auto& surface = Surface(Ground());
    auto& agent = Agent(surface, "Waiter", {-8, 0, 0});
    Step();
    agent.SetDestination({8, 0, 0});
    // Stopping keeps the destination, so letting the agent go later needs no second
    // SetDestination.
    agent.SetStopped(true);
    Walk(5);
    // Leaves 0.3 m for settling, far less than a walk of five seconds would cover.
    EXPECT_LT(Vector3::Distance(agent.transform().position(), {-8, 0, 0}), 0.3f);
    agent.SetStopped(false);
    Walk(20);
    EXPECT_TRUE(agent.arrived());
}

TEST_F(NavigationTest, PeopleWalkingTowardsEachOtherStepAside) {
    auto& surface = Surface(Ground());
    // Both walk along z = 0 to where the other began, so they would collide unless they step
    // aside.
    auto& east = Agent(surface, "East", {-8, 0, 0});
    auto& west = Agent(surface, "West", {8, 0, 0});
    Step();
    east.SetDestination({8, 0, 0});
    west.SetDestination({-8, 0, 0});
    // Starts above any distance that can occur, as the two begin 16 m apart.
    float closest = 100;
    for (int i = 0; i < 60 * 20; ++i) {
        Step();
        // Measured after every frame, since the closest moment falls somewhere in the middle of
        // the walk.
        closest = std::min(closest, Vector3::Distance(east.transform().position(), west.transform().position()));
    }
    EXPECT_GT(closest, NavMeshSurface::kAgentRadius);
    EXPECT_TRUE(east.arrived());
    EXPECT_TRUE(west.arrived());
}

TEST_F(NavigationTest, PeopleStandStillWhileTheGameIsPaused) {
    auto& surface = Surface(Ground());
    auto& agent = Agent(surface, "Walker", {-8, 0, 0});
    Step();
    agent.SetDestination({8, 0, 0});
    Walk(1);
    const Vector3 before = agent.transform().position();
    engine::Time::Get().SetTimeScale(0);
    Walk(2);
    // Compared exactly, as a time scale of 0 must not let the agent creep at all.
    EXPECT_EQ(agent.transform().position(), before);
}

// Nothing walkable, or an agent or destination off the mesh: logged, never a crash.
TEST_F(NavigationTest, WithoutWalkableGroundNothingMoves) {
    auto& bare = Surface(std::make_shared<engine::NavGeometry>());
    auto& stranded = Agent(bare, "Stranded", {0, 0, 0});
    Step();
    // Geometry without quads leaves the surface unbuilt, and the agent then has no mesh to stand
    // on.
    EXPECT_FALSE(bare.built());
    stranded.SetDestination({5, 0, 0});
    Walk(1);
    EXPECT_FALSE(stranded.onMesh());
    EXPECT_EQ(stranded.transform().position(), Vector3{});
}

TEST_F(NavigationTest, AnAgentOffTheMeshStaysWhereItIs) {
    auto& surface = Surface(Ground());
    // The floor ends at z = 10, so this agent is 30 m off it. Its destination is on the mesh, but
    // that does not pull it there.
    auto& agent = Agent(surface, "Far", {0, 0, 40});
    Step();
    EXPECT_FALSE(agent.onMesh());
    agent.SetDestination({0, 0, 0});
    Walk(1);
    EXPECT_EQ(agent.transform().position(), (Vector3{0, 0, 40}));
}

}  // namespace
