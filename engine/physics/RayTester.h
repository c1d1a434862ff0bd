#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

namespace engine {

// Bullet's ray test made cheap for the rays cast every step (wheels, hurdle
// checks) among hundreds of boxes. Bullet casts a point through GJK at every
// convex, a third of a parking frame; a box alone, or a body made of boxes,
// is answered by a slab test instead, and anything else is left to Bullet.
// Its broadphase walk also allocates a stack for every ray; this one keeps
// its own. Hits, fractions, normals and the compound child reported are as
// Bullet's; a box the ray starts in is not hit, and boxes are not rounded at
// their edges by the collision margin.
class RayTester {
public:
    explicit RayTester(btDbvtBroadphase& broadphase);

    void Run(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);

private:
    btDbvtBroadphase& broadphase_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace engine
