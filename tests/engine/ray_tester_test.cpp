/*
 * Fires rays through a small Bullet world of boxes and checks what engine::RayTester reports. One
 * test judges hits by geometry alone, walking along each ray and testing points against the boxes;
 * the other two set the answers beside Bullet's own rayTest. The tester works from the same
 * broadphase the Bullet world fills. Hits come back through Bullet's result callbacks, and the
 * child index they carry leads back to the box that was struck.
 */
#include "engine/physics/RayTester.h"

#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kRays = 1000;
constexpr int kSteps = 1000;
constexpr btScalar kOnSurface = btScalar(1e-4);
// A fraction of the ray, not a length: on a ray 20 long it reaches 0.002 past the hit.
constexpr btScalar kPastTheFace = btScalar(1e-4);
constexpr btScalar kNormalAgreement = btScalar(0.999);
// Bullet's cast stops within a centimetre of the surface, and its normal is
// its last search direction, a little out.
constexpr btScalar kBulletSlack = btScalar(0.02);
constexpr btScalar kBulletNormalAgreement = btScalar(0.99);
constexpr int kNoChild = -1;

struct Box {
    btTransform pose;
    btVector3 half;
};

btTransform Pose(btVector3 at, btScalar yaw, btScalar pitch) {
    btQuaternion turn;
    // The arguments are the turns about z, y and x in that order, so yaw is about y and pitch
    // about x.
    turn.setEulerZYX(0, yaw, pitch);
    return btTransform(turn, at);
}

// A lone box and a body of two boxes, both turned.
class BoxWorld {
public:
    BoxWorld() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
        Add(std::make_unique<btBoxShape>(btVector3(1, 0.5f, 2)), Pose({0, 1, 0}, 0.5f, 0.2f));
        auto body = std::make_unique<btCompoundShape>();
        for (const Box& child :
             {Box{Pose({0, 0, -1}, 0, 0), {1, 1, 1}}, Box{Pose({0, 0.5f, 1.5f}, 0.3f, 0), {0.8f, 0.4f, 1.2f}}}) {
            children_.push_back(std::make_unique<btBoxShape>(child.half));
            body->addChildShape(child.pose, children_.back().get());
        }
        Add(std::move(body), Pose({6, 0, 0}, -0.4f, 0.1f));
        world_.updateAabbs();
    }

    btCollisionWorld& world() { return world_; }
    engine::RayTester& rays() { return rays_; }
    const btCollisionObject* lone() const { return objects_[0].get(); }
    const btCollisionObject* body() const { return objects_[1].get(); }

    // The box a hit was on, in world space.
    Box BoxOf(const btCollisionObject* object, int child) const {
        const btCollisionShape* shape = object->getCollisionShape();
        if (child == kNoChild)
            return {object->getWorldTransform(), static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()};
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        return {object->getWorldTransform() * compound->getChildTransform(child),
                static_cast<const btBoxShape*>(compound->getChildShape(child))->getHalfExtentsWithMargin()};
    }
    // The tests rely on this order by index: 0 is the lone box, 1 and 2 the body's children.
    std::vector<Box> Boxes() const { return {BoxOf(lone(), kNoChild), BoxOf(body(), 0), BoxOf(body(), 1)}; }

private:
    // The pose is set before the object joins the world, since Bullet works out the broadphase
    // bounds from it at that moment. Moving the pointers into the vectors afterwards leaves the
    // shape and object at the addresses Bullet holds.
    void Add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(pose);
        world_.addCollisionObject(object.get());
        shapes_.push_back(std::move(shape));
        objects_.push_back(std::move(object));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    engine::RayTester rays_{broadphase_};
    std::vector<std::unique_ptr<btCollisionShape>> children_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

// The nearest hit, with the compound child it was on.
struct Nearest : btCollisionWorld::ClosestRayResultCallback {
    Nearest(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
    // Bullet passes a compound's child index in m_triangleIndex. Each report overwrites child just
    // as the base class overwrites its hit, so the two stay a pair, and the last report has to be
    // the nearest.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorldSpace) override {
        child = hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : kNoChild;
        return ClosestRayResultCallback::addSingleResult(hit, normalInWorldSpace);
    }
    int child = kNoChild;
};

Nearest Ours(BoxWorld& boxes, const btVector3& from, const btVector3& to) {
    Nearest nearest(from, to);
    boxes.rays().Run(from, to, nearest);
    return nearest;
}

// Strictly inside: a point exactly on a face is outside, so touching a box isn't entering it.
bool Inside(const Box& box, const btVector3& point) {
    const btVector3 local = box.pose.invXform(point);
    return std::abs(local.x()) < box.half.x() && std::abs(local.y()) < box.half.y() &&
           std::abs(local.z()) < box.half.z();
}

// The point lies on the box's surface and the normal is that face's, outwards.
void ExpectOnFace(const Box& box, const btVector3& point, const btVector3& normal) {
    const btVector3 local = box.pose.invXform(point);
    const btVector3 localNormal = box.pose.getBasis().transpose() * normal;
    int faces = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(std::abs(local[i]), box.half[i] + kOnSurface);
        // An axis counts only if the point is on one of its two faces and the normal runs outwards
        // along it. With half (1, 0.5, 2), point (1, 0.2, 0.5) and normal (1, 0, 0), x counts and
        // the others are skipped, giving 1. On an edge two axes get this far, but a unit normal
        // can agree with only one.
        if (std::abs(std::abs(local[i]) - box.half[i]) > kOnSurface) continue;
        faces += std::abs(localNormal[i]) > kNormalAgreement && localNormal[i] * local[i] > 0;
    }
    EXPECT_EQ(faces, 1) << "normal " << localNormal.x() << "," << localNormal.y() << "," << localNormal.z();
}

// Rays from all around, some starting inside a box and some stopping short,
// each walked in small steps: the ray hits where it first enters a box it
// did not start in, and misses if it enters none.
TEST(RayTesterTest, HitsWhereTheRayFirstEntersABox) {
    BoxWorld world;
    const std::vector<Box> boxes = world.Boxes();
    std::mt19937 random(7);
    std::uniform_real_distribution<btScalar> unit(-1, 1);
    const auto around = [&](btVector3 centre, btScalar reach) {
        return centre + btVector3(unit(random), unit(random), unit(random)) * reach;
    };
    int hits = 0;
    int misses = 0;
    for (int i = 0; i < kRays; ++i) {
        const btVector3 centre = i % 2 ? btVector3(0, 1, 0) : btVector3(6, 0, 0);
        const btVector3 from = around(centre, i % 5 ? btScalar(8) : btScalar(1));
        const btVector3 toward = around(centre, 2.5f);
        // Every seventh ray stops half way to its target; the others run 60 percent beyond it.
        const btVector3 to = from + (toward - from) * (i % 7 ? btScalar(1.6) : btScalar(0.5));
        const Nearest ours = Ours(world, from, to);
        const btScalar end = ours.hasHit() ? ours.m_closestHitFraction : 1;
        for (const Box& box : boxes) {
            if (Inside(box, from)) continue;
            // With a hit at fraction 0.3, steps 1 to 299 must be outside the box; with no hit, end
            // is 1 and the whole ray is walked. Boxes the ray starts in are skipped above, as it
            // may leave them unreported.
            for (int step = 1; step < kSteps && step < end * kSteps; ++step)
                ASSERT_FALSE(Inside(box, from.lerp(to, btScalar(step) / kSteps)))
                    << "ray " << i << " passed a box at " << step;
        }
        if (!ours.hasHit()) {
            ++misses;
            continue;
        }
        ++hits;
        const Box box = world.BoxOf(ours.m_collisionObject, ours.child);
        ExpectOnFace(box, ours.m_hitPointWorld, ours.m_hitNormalWorld);
        EXPECT_FALSE(Inside(box, from)) << "ray " << i;
        // A little past the hit the ray is inside the box, so the hit is an entry, not a graze or
        // an exit.
        EXPECT_TRUE(Inside(box, from.lerp(to, ours.m_closestHitFraction + kPastTheFace))) << "ray " << i;
    }
    // Both outcomes well represented, or the walk proves little.
    EXPECT_GT(hits, kRays / 10);
    EXPECT_GT(misses, kRays / 10);
}

// Rays at the middle of faces, where Bullet is sure: the same object, child,
// normal and place, and no hit from inside.
TEST(RayTesterTest, AnswersAsBulletDoes) {
    BoxWorld world;
    struct Case {
        const char* name;
        Box box;
        btVector3 from;  // in the box's own frame
        btVector3 to;
    };
    const std::vector<Box> boxes = world.Boxes();
    // The first ray enters through y = 0.5 after 2.5 of its 6 units, at fraction 0.417. The last
    // one ends at y = 1.5, half a unit above the face at y = 1, so it must miss.
    const Case cases[] = {
        {"down onto the lone box", boxes[0], {0.2f, 3, 0.5f}, {0.2f, -3, 0.5f}},
        {"slanting into its side", boxes[0], {4, 0.1f, -0.5f}, {0, 0, 0}},
        {"up into the first child", boxes[1], {0.1f, -4, 0.2f}, {0.1f, 4, 0.2f}},
        {"along the body into the second child", boxes[2], {0, 0, 5}, {0, 0, -0.5f}},
        {"out of the lone box from inside", boxes[0], {0, 0, 0}, {0, 6, 0}},
        {"stopping short of the first child", boxes[1], {0, 4, 0}, {0, 1.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const btVector3 from = c.box.pose(c.from);
        const btVector3 to = c.box.pose(c.to);
        Nearest bullet(from, to);
        world.world().rayTest(from, to, bullet);
        const Nearest ours = Ours(world, from, to);
        ASSERT_EQ(ours.hasHit(), bullet.hasHit());
        // On a miss Bullet's callback leaves its hit point and normal unset, so there is nothing
        // to compare.
        if (!ours.hasHit()) continue;
        EXPECT_EQ(ours.m_collisionObject, bullet.m_collisionObject);
        EXPECT_EQ(ours.child, bullet.child);
        EXPECT_GT(ours.m_hitNormalWorld.dot(bullet.m_hitNormalWorld), kBulletNormalAgreement);
        EXPECT_LT(ours.m_hitPointWorld.distance(bullet.m_hitPointWorld), kBulletSlack);
    }
}

TEST(RayTesterTest, ReportsEveryBoxAlongTheRayWhenAllAreAskedFor) {
    BoxWorld world;
    const btTransform& body = world.body()->getWorldTransform();
    // In the body's frame the ray runs down z at y = 0.5: it enters the second child near z = 2.76
    // and the first at z = 0, hence two hits.
    const btVector3 from = body(btVector3(0, 0.5f, 6));
    const btVector3 to = body(btVector3(0, 0.5f, -6));
    btCollisionWorld::AllHitsRayResultCallback bullet(from, to);
    world.world().rayTest(from, to, bullet);
    // This callback leaves its closest fraction at 1, so a near hit doesn't cut off a farther one.
    btCollisionWorld::AllHitsRayResultCallback ours(from, to);
    world.rays().Run(from, to, ours);
    ASSERT_EQ(bullet.m_hitFractions.size(), 2);
    ASSERT_EQ(ours.m_hitFractions.size(), bullet.m_hitFractions.size());
    for (int i = 0; i < ours.m_hitFractions.size(); ++i) {
        // Hits are matched by place, so their order doesn't matter.
        int same = 0;
        for (int j = 0; j < bullet.m_hitFractions.size(); ++j)
            same += ours.m_hitPointWorld[i].distance(bullet.m_hitPointWorld[j]) < kBulletSlack;
        EXPECT_EQ(same, 1) << "hit " << i;
    }
}

}  // namespace
