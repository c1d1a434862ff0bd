/*
 * Casts a ray by walking the broadphase's trees and handing each leaf whose bounds it crosses to
 * BoxFirstTester::Process. Process asks the callback whether the object matters, then answers
 * boxes and compounds of boxes with a slab test and passes other shapes to Bullet's rayTestSingle.
 * Both routes report to the same callback, and its m_closestHitFraction is read again for each
 * box, so a callback that lowers it prunes what follows. The walk's stack is shared between calls
 * to Run, so a callback must not start another ray on the same tester.
 */
#include "engine/physics/RayTester.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int kAxes = 3;
// Bullet marks a hit on a compound's child with part -1 and the child index.
constexpr int kCompoundChildPart = -1;
// Below this a ray runs along a slab and only its start decides.
constexpr btScalar kParallel = btScalar(1e-9);

// An empty compound counts as made of boxes; HitBoxes then has nothing to loop over and reports no
// hit.
bool MadeOfBoxes(const btCompoundShape& compound) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    }
    return true;
}

// Tests the ray against each broadphase leaf whose box it passes through.
class BoxFirstTester : public btDbvt::ICollide {
public:
    BoxFirstTester(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
        : from_(from), to_(to), result_(result) {
        fromPose_.setIdentity();
        fromPose_.setOrigin(from);
        toPose_.setIdentity();
        toPose_.setOrigin(to);
        // The ray needs some length, as normalized() divides by it.
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < kAxes; ++i) {
            // An axis the ray does not move along gets a huge inverse in place of a division by
            // zero.
            directionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            signs[i] = directionInverse[i] < 0;
        }
        // The direction has unit length, so this is the ray's length: from the origin to (3, 0, 4)
        // it is 0.6 * 3 + 0.8 * 4 = 5.
        length = direction.dot(to - from);
    }

    void Process(const btDbvtNode* leaf) override {
        // Nothing can be nearer than fraction 0, so the remaining leaves are passed over.
        if (result_.m_closestHitFraction == 0) return;
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        if (!result_.needsCollision(proxy)) return;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            HitBox(*object, *static_cast<const btBoxShape*>(shape), pose, nullptr);
            return;
        }
        if (shape->isCompound() && MadeOfBoxes(*static_cast<const btCompoundShape*>(shape))) {
            HitBoxes(*object, *static_cast<const btCompoundShape*>(shape), pose);
            return;
        }
        btCollisionWorld::rayTestSingle(fromPose_, toPose_, object, shape, pose, result_);
    }

    // The ray as Bullet's tree walk takes it.
    btVector3 directionInverse;
    // 1 on an axis where the ray runs towards negative, else 0; the walk uses it to pick each
    // node's near and far bounds.
    unsigned int signs[kAxes];
    btScalar length;

private:
    void HitBoxes(const btCollisionObject& object, const btCompoundShape& compound, const btTransform& pose) {
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            // Lives only for this pass of the loop, so the callback must read the child index
            // during the call.
            btCollisionWorld::LocalShapeInfo child{kCompoundChildPart, i};
            HitBox(object, *static_cast<const btBoxShape*>(compound.getChildShape(i)),
                   pose * compound.getChildTransform(i), &child);
        }
    }

    // Where the ray enters the box: the last of the slabs it enters, if that
    // comes before the first it leaves.
    void HitBox(const btCollisionObject& object, const btBoxShape& box, const btTransform& pose,
                btCollisionWorld::LocalShapeInfo* child) {
        // In the box's own space its faces lie at plus and minus `half`. `run` is not normalized,
        // so the slab times below are already fractions of the whole ray.
        const btVector3 start = pose.invXform(from_);
        const btVector3 run = pose.invXform(to_) - start;
        const btVector3 half = box.getHalfExtentsWithMargin();
        btScalar enter = -std::numeric_limits<btScalar>::infinity();
        btScalar leave = 1;
        btVector3 normal(0, 0, 0);
        for (int i = 0; i < kAxes; ++i) {
            if (std::abs(run[i]) < kParallel) {
                // A ray along the slab misses if it starts outside it; from inside, this axis sets
                // no limit.
                if (std::abs(start[i]) > half[i]) return;
                continue;
            }
            // With half 1, start -5 and run 10, the ray is in the slab from 0.4 to 0.6. From the
            // other side, start 5 and run -10 give 0.6 and 0.4, which are swapped, and the normal
            // points up the axis.
            btScalar in = (-half[i] - start[i]) / run[i];
            btScalar out = (half[i] - start[i]) / run[i];
            // Entering the slab's lower face, the ray meets it from below.
            btScalar facing = -1;
            if (in > out) {
                std::swap(in, out);
                facing = 1;
            }
            // The slab entered last holds the face that is hit, so its normal replaces the earlier
            // one. On a tie, as at an edge, the earlier axis keeps it.
            if (in > enter) {
                enter = in;
                normal.setZero();
                normal[i] = facing;
            }
            leave = std::min(leave, out);
        }
        // A ray that starts inside has a negative `enter` and is no hit: start 0, half 1 and run
        // 10 give -0.1. As `leave` starts at 1, a box beyond the ray's end fails too.
        if (!(enter >= 0) || enter > leave || enter >= result_.m_closestHitFraction || normal.isZero()) return;
        btCollisionWorld::LocalRayResult hit(&object, child, pose.getBasis() * normal, enter);
        // The normal is already turned into world space; `true` keeps the callback from rotating
        // it again.
        result_.addSingleResult(hit, true);
    }

    btVector3 from_;
    btVector3 to_;
    btTransform fromPose_;
    btTransform toPose_;
    btCollisionWorld::RayResultCallback& result_;
};

}  // namespace

RayTester::RayTester(btDbvtBroadphase& broadphase) : broadphase_(broadphase) {}

void RayTester::Run(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) {
    BoxFirstTester tester(from, to, result);
    // Zero bounds leave the nodes' boxes at their own size, since a ray has no thickness.
    const btVector3 pointBounds(0, 0, 0);
    for (const btDbvt& set : broadphase_.m_sets) {
        if (!set.m_root) continue;
        set.rayTestInternal(set.m_root, from, to, tester.directionInverse, tester.signs, tester.length, pointBounds,
                            pointBounds, stack_, tester);
    }
}

}  // namespace engine
