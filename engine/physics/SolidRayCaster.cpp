/*
 * Casts a vehicle's wheel rays through the RayTester, using a callback that keeps the nearest
 * solid hit and leaves out the chassis. castRay fills in the result and returns the body only when
 * that hit is a rigid body with contact response. Otherwise it returns null and leaves the result
 * untouched.
 */
#include "engine/physics/SolidRayCaster.h"

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// The nearest hit among solid objects other than the chassis.
class NearestSolid : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestSolid(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
        : ClosestRayResultCallback(from, to), skip_(skip) {
        m_collisionFilterGroup = PhysicsWorldImpl::kSolidGroup;
        m_collisionFilterMask = PhysicsWorldImpl::kSolidsOnlyMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The proxy's client object is the collision object itself, so the chassis drops out
        // before its shape is tested. The base check then applies the group and mask set above.
        return proxy->m_clientObject != skip_ && ClosestRayResultCallback::needsCollision(proxy);
    }

private:
    const btCollisionObject* skip_;
};

}  // namespace

SolidRayCaster::SolidRayCaster(RayTester& rays, const btCollisionObject* chassis) : rays_(rays), chassis_(chassis) {}

void* SolidRayCaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    NearestSolid nearest(from, to, chassis_);
    rays_.Run(from, to, nearest);
    if (!nearest.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(nearest.m_collisionObject);
    if (!body || !body->hasContactResponse()) return nullptr;
    result.m_hitPointInWorld = nearest.m_hitPointWorld;
    result.m_hitNormalInWorld = nearest.m_hitNormalWorld.normalized();
    result.m_distFraction = nearest.m_closestHitFraction;
    // btRaycastVehicle's interface hands the ground body back untyped.
    return const_cast<btRigidBody*>(body);
}

}  // namespace engine
