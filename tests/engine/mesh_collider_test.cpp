#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/ColliderMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

// Static triangle colliders built from one shared mesh: each stands where its
// object stands at its own scale, and the mesh serves again when the scene is
// built anew.
namespace {

using engine::ColliderMesh;

constexpr float kFar = 100;

// A 2 m square wall facing the x axis, centred on the origin.
std::shared_ptr<const ColliderMesh> Wall() {
    auto wall = std::make_shared<ColliderMesh>();
    wall->vertices = {{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
    wall->indices = {0, 1, 2, 0, 2, 3};
    return wall;
}

class MeshColliderTest : public testing_support::EngineFixture {
protected:
    engine::MeshCollider& Place(const std::string& name, const std::shared_ptr<const ColliderMesh>& mesh, float x,
                                float scale = 1) {
        engine::GameObject& object = Create(name);
        object.transform().SetPosition({x, 0, 0});
        object.transform().SetLocalScale({scale, scale, scale});
        auto& collider = object.AddComponent<engine::MeshCollider>();
        collider.SetMesh(mesh, false);
        return collider;
    }

    // What a ray along +x at height y hits first, and how far away.
    static std::string HitAt(float y, float* distance = nullptr) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast({0, y, 0}, {1, 0, 0}, hit, kFar)) return "nothing";
        if (distance) *distance = hit.distance;
        return hit.collider->gameObject().name();
    }
};

TEST_F(MeshColliderTest, CollidersOfOneMeshStandWhereTheirObjectsStandAtTheirOwnScale) {
    const auto wall = Wall();
    Place("small", wall, 5);
    Place("large", wall, 10, 3);
    Place("tiny", wall, 2, 0.25f);
    struct Case {
        float y;
        std::string hit;
        float distance;
    };
    const Case cases[] = {{0, "tiny", 2}, {0.5f, "small", 5}, {2, "large", 10}, {4, "nothing", 0}};
    for (const Case& c : cases) {
        float distance = 0;
        EXPECT_EQ(HitAt(c.y, &distance), c.hit) << "at height " << c.y;
        EXPECT_NEAR(distance, c.distance, 1e-3f) << "at height " << c.y;
    }
}

TEST_F(MeshColliderTest, TheSameMeshStopsRaysAgainInASceneBuiltAnew) {
    const auto wall = Wall();
    Place("first", wall, 5);
    ASSERT_EQ(HitAt(0), "first");
    scene().Destroy(*scene().Find("first"));
    Step();
    EXPECT_EQ(HitAt(0), "nothing");
    Place("again", wall, 7);
    float distance = 0;
    EXPECT_EQ(HitAt(0, &distance), "again");
    EXPECT_NEAR(distance, 7, 1e-3f);
}

TEST_F(MeshColliderTest, AMeshWithoutAWholeTriangleStopsNothing) {
    auto broken = std::make_shared<ColliderMesh>(*Wall());
    broken->indices = {0, 1, 9, 0, 2};
    Place("broken", broken, 5);
    Place("none", nullptr, 6);
    EXPECT_EQ(HitAt(0), "nothing");
}

}  // namespace
