/*
 * Checks the engine's ray queries against a live scene: which collider a cast finds, and the
 * point, distance and body it reports. The fixture lays a row of boxes along +x, and a test casts
 * down that row or adds objects away from it. Several tests change a collider or body and cast
 * again without a step between, so they also pin down that a query sees the change at once.
 */
#include <gtest/gtest.h>

#include <optional>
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
using engine::LayerBit;
using engine::Physics;
using engine::Quaternion;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

constexpr int kScenery = 8;
constexpr float kFar = 100;

class RaycastTest : public testing_support::EngineFixture {
protected:
    // Along +x from the origin: a trigger, a box, a box on another layer, and
    // a box on the ignore-raycast layer, each 1 m wide.
    RaycastTest() {
        // With half a metre to each side, the near faces stand at x = 2.5, 4.5, 9.5 and 14.5, and
        // the distances expected below follow from these.
        Place("trigger", 3, engine::kDefaultLayer).SetTrigger(true);
        Place("near", 5, engine::kDefaultLayer);
        Place("far", 10, kScenery);
        Place("hidden", 15, engine::kIgnoreRaycastLayer);
    }

    BoxCollider& Place(const std::string& name, float x, int layer) {
        GameObject& object = Create(name);
        object.layer = layer;
        object.transform().SetPosition({x, 0, 0});
        return object.AddComponent<BoxCollider>();
    }
    BoxCollider& Named(const std::string& name) { return *scene().Find(name)->GetComponent<BoxCollider>(); }

    // Starts at the origin and looks along +x, down the row. Triggers are passed over by default,
    // so a plain call finds near.
    std::optional<RaycastHit> Cast(engine::LayerMask mask = engine::kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                                   float distance = kFar) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, distance, mask, triggers)) return std::nullopt;
        return hit;
    }
    // A miss becomes the word nothing, so hits and misses compare as plain strings.
    static std::string NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->gameObject().name() : "nothing";
    }
};

TEST_F(RaycastTest, NearestHitRespectsMaskTriggersAndIgnoreRaycastLayer) {
    struct Case {
        engine::LayerMask mask;
        QueryTriggerInteraction triggers;
        float distance;
        std::string expected;
    };
    // The fourth row asks for the ignore-raycast layer outright and still gets nothing, so a mask
    // can't bring that layer back. The last ray, 4 long, ends half a metre before near's face at
    // 4.5.
    const Case cases[] = {
        {engine::kAllLayers, QueryTriggerInteraction::Ignore, kFar, "near"},
        {engine::kAllLayers, QueryTriggerInteraction::Collide, kFar, "trigger"},
        {LayerBit(kScenery), QueryTriggerInteraction::Ignore, kFar, "far"},
        {LayerBit(engine::kIgnoreRaycastLayer), QueryTriggerInteraction::Collide, kFar, "nothing"},
        {engine::kAllLayers, QueryTriggerInteraction::Ignore, 4, "nothing"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameOf(Cast(c.mask, c.triggers, c.distance)), c.expected) << c.expected;
}

TEST_F(RaycastTest, HitCarriesPointNormalDistanceAndNoBodyForStatic) {
    const auto hit = Cast();
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
    EXPECT_EQ(hit->rigidbody, nullptr);
}

TEST_F(RaycastTest, RaycastAllReturnsEveryPassingHitNearestFirst) {
    const auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, kFar, engine::kAllLayers,
                                          QueryTriggerInteraction::Collide);
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"trigger", "near", "far"}));
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(RaycastTest, DisabledColliderNoLongerBlocksTheRay) {
    // No step runs between the switch and the cast, so the change must count at once.
    Named("near").SetEnabled(false);
    EXPECT_EQ(NameOf(Cast()), "far");
    Named("near").SetEnabled(true);
    EXPECT_EQ(NameOf(Cast()), "near");
}

TEST_F(RaycastTest, HitOnABodysChildNamesTheChildColliderAndTheBody) {
    GameObject& cart = Create("cart");
    cart.transform().SetPosition({0, 0, 20});
    for (const auto& [name, x] : {std::pair{"left", -1.0f}, std::pair{"right", 1.0f}}) {
        GameObject& part = Create(name, &cart);
        part.transform().SetLocalPosition({x, 0, 0});
        part.AddComponent<BoxCollider>();
    }
    // The body is added after its children's colliders, so it must take up colliders that are
    // already there. The near face of right is at 20 - 0.5 = 19.5.
    auto& body = cart.AddComponent<engine::Rigidbody>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, hit, kFar));
    EXPECT_EQ(hit.collider->gameObject().name(), "right");
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
}

TEST_F(RaycastTest, StaticColliderMovedThroughItsTransformIsHitWhereItNowIs) {
    Step();
    engine::Transform& moved = Named("near").transform();
    // Moved by 4 in z, the box spans 3.5 to 4.5 and is clear of the ray at z = 0.
    moved.SetLocalPosition(moved.localPosition() + Vector3{0, 0, 4});
    Step();
    EXPECT_EQ(NameOf(Cast()), "far") << "the old place is empty";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {1, 0, 0}, hit, kFar));
    EXPECT_EQ(hit.collider, &Named("near"));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, MovedBodyIsHitWhereItWasMoved) {
    GameObject& crate = Create("crate");
    crate.AddComponent<BoxCollider>();
    auto& body = crate.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    // The cast follows with no step between, so it must already see the new place, with the near
    // face at 30 - 0.5 = 29.5.
    body.MovePosition({0, 0, -30});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit, kFar));
    EXPECT_EQ(hit.collider->gameObject().name(), "crate");
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

// A filtered cast sees only what passes, a body's collider too, and still
// keeps the mask: the nearer boxes that fail it hide nothing.
TEST_F(RaycastTest, FilteredCastSeesOnlyCollidersThatPass) {
    GameObject& crate = Create("crate");
    crate.transform().SetPosition({20, 0, 0});
    crate.AddComponent<BoxCollider>();
    // Kinematic, so gravity doesn't pull the crate off the ray during the step.
    crate.AddComponent<engine::Rigidbody>().SetKinematic(true);
    Step();
    // The filter lets through everything except the named collider. It holds its own copy of the
    // name, because it is kept in the table after this call has returned.
    const auto named = [](const std::string& name) {
        return [name](const engine::Collider& collider) { return collider.gameObject().name() != name; };
    };
    struct Case {
        engine::ColliderFilter only;
        engine::LayerMask mask;
        std::vector<std::string> expected;
    };
    // In the third row near fails the filter and far fails the mask, yet the crate behind both is
    // still found.
    const Case cases[] = {
        {named("near"), engine::kAllLayers, {"far", "crate"}},
        {named("crate"), engine::kAllLayers, {"near", "far"}},
        {named("near"), LayerBit(engine::kDefaultLayer), {"crate"}},
        {[](const engine::Collider&) { return false; }, engine::kAllLayers, {}},
    };
    // One vector serves all the calls, so each must replace what the last one left; the final row,
    // which expects none, would show leftovers.
    std::vector<RaycastHit> hits;
    for (const Case& c : cases) {
        Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, kFar, hits, c.only, c.mask);
        std::vector<std::string> seen;
        for (const RaycastHit& hit : hits) seen.push_back(hit.collider->gameObject().name());
        EXPECT_EQ(seen, c.expected);
    }
}

// A long crate turned across the ray shows its side, not its end: the new
// rotation is taken over at once with the new position.
TEST_F(RaycastTest, BodyMovedAndTurnedAtOnceIsHitAsItNowLies) {
    GameObject& crate = Create("crate");
    crate.AddComponent<BoxCollider>().SetSize({1, 1, 10});
    auto& body = crate.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    // Turned a quarter about y, the 10 m length lies along x and the half width of 0.5 faces the
    // ray: 30 - 0.5 = 29.5. With the old rotation the distance would be 30 - 5 = 25.
    body.Move({0, 0, -30}, Quaternion::AngleAxis(90, Vector3::up()));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit, kFar));
    EXPECT_EQ(hit.collider->gameObject().name(), "crate");
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

// The still objects' tree is rebuilt after a build and again after a big
// change: boxes added after a rebuild, and those left after half are gone,
// are all still found, and the gone ones are not.
TEST_F(RaycastTest, EveryBoxIsFoundAfterTheStillTreeIsRebuilt) {
    constexpr int kRow = 40;
    constexpr float kSpacing = 3;
    constexpr int kStillFrames = 30;
    const auto row = [&](const std::string& prefix, float z) {
        std::vector<GameObject*> boxes;
        for (int i = 0; i < kRow; ++i) {
            GameObject& box = Create(prefix + std::to_string(i));
            box.transform().SetPosition({i * kSpacing, 0, z});
            box.AddComponent<BoxCollider>();
            boxes.push_back(&box);
        }
        return boxes;
    };
    const std::vector<GameObject*> first = row("first", 20);
    Step(kStillFrames);
    // Every second box goes and a new row arrives before the next step, so removals and additions
    // are dealt with in the same stretch.
    for (int i = 0; i < kRow; i += 2) scene().Destroy(*first[i]);
    const std::vector<GameObject*> second = row("second", 30);
    Step(kStillFrames);
    // Looks straight down from above one place. The boxes are 1 m wide, 3 m apart in x and 10 m in
    // z between the two rows, so a cast can meet only the box at its own place, and a gap shows as
    // nothing.
    const auto seenAt = [](float x, float z) {
        RaycastHit hit;
        return Physics::Raycast({x, 5, z}, {0, -1, 0}, hit, kFar) ? hit.collider->gameObject().name() : "nothing";
    };
    for (int i = 0; i < kRow; ++i) {
        EXPECT_EQ(seenAt(i * kSpacing, 20), i % 2 ? "first" + std::to_string(i) : "nothing");
        EXPECT_EQ(seenAt(i * kSpacing, 30), "second" + std::to_string(i));
    }
}

}  // namespace
