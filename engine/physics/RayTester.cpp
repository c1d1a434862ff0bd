#include "engine/physics/RayTester.h"

#include <cmath>
#include <limits>
#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kAxes = 3;
// Bullet marks a hit on a compound's child with part -1 and the child index.
constexpr int kCompoundChildPart = -1;
// Below this a ray runs along a slab and only its start decides.
constexpr btScalar kParallel = btScalar(1e-9);

bool MadeOfBoxes(const btCompoundShape& compound) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    }
    return true;
}

class BoxFirstCallback : public btBroadphaseRayCallback {
public:
    BoxFirstCallback(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                     btCollisionWorld::RayResultCallback& result)
        : world_(world), from_(from), to_(to), result_(result) {
        fromPose_.setIdentity();
        fromPose_.setOrigin(from);
        toPose_.setIdentity();
        toPose_.setOrigin(to);
        // What Bullet's broadphase walk expects of its ray.
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < kAxes; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            HitBox(*object, *static_cast<const btBoxShape*>(shape), pose, nullptr);
            return true;
        }
        if (shape->isCompound() && MadeOfBoxes(*static_cast<const btCompoundShape*>(shape))) {
            HitBoxes(*object, *static_cast<const btCompoundShape*>(shape), pose);
            return true;
        }
        world_.rayTestSingle(fromPose_, toPose_, object, shape, pose, result_);
        return true;
    }

private:
    void HitBoxes(const btCollisionObject& object, const btCompoundShape& compound, const btTransform& pose) {
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            btCollisionWorld::LocalShapeInfo child{kCompoundChildPart, i};
            HitBox(object, *static_cast<const btBoxShape*>(compound.getChildShape(i)),
                   pose * compound.getChildTransform(i), &child);
        }
    }

    // Where the ray enters the box: the last of the slabs it enters, if that
    // comes before the first it leaves.
    void HitBox(const btCollisionObject& object, const btBoxShape& box, const btTransform& pose,
                btCollisionWorld::LocalShapeInfo* child) {
        const btVector3 start = pose.invXform(from_);
        const btVector3 run = pose.invXform(to_) - start;
        const btVector3 half = box.getHalfExtentsWithMargin();
        btScalar enter = -std::numeric_limits<btScalar>::infinity();
        btScalar leave = 1;
        btVector3 normal(0, 0, 0);
        for (int i = 0; i < kAxes; ++i) {
            if (std::abs(run[i]) < kParallel) {
                if (std::abs(start[i]) > half[i]) return;
                continue;
            }
            btScalar in = (-half[i] - start[i]) / run[i];
            btScalar out = (half[i] - start[i]) / run[i];
            btScalar side = -1;
            if (in > out) {
                std::swap(in, out);
                side = 1;
            }
            if (in > enter) {
                enter = in;
                normal.setZero();
                normal[i] = side;
            }
            leave = std::min(leave, out);
        }
        if (!(enter >= 0) || enter > leave || enter >= result_.m_closestHitFraction || normal.isZero()) return;
        btCollisionWorld::LocalRayResult hit(&object, child, pose.getBasis() * normal, enter);
        result_.addSingleResult(hit, true);
    }

    btCollisionWorld& world_;
    btVector3 from_;
    btVector3 to_;
    btTransform fromPose_;
    btTransform toPose_;
    btCollisionWorld::RayResultCallback& result_;
};

}  // namespace

void RayTester::Run(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                    btCollisionWorld::RayResultCallback& result) {
    BoxFirstCallback callback(world, from, to, result);
    world.getBroadphase()->rayTest(from, to, callback);
}

}  // namespace engine
