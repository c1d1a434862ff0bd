#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

// Bullet's ray test with boxes hit by a slab test. Bullet casts a point
// through GJK at every convex, which cost a third of a parking frame (the
// wheels' rays among hundreds of boxes); a box alone, or a body made of boxes,
// is answered exactly instead. Anything else is left to Bullet. Hits,
// fractions, normals and the compound child reported are as Bullet's, a box
// the ray starts in is not hit, and boxes are not rounded at their edges by
// the collision margin.
class RayTester {
public:
    static void Run(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                    btCollisionWorld::RayResultCallback& result);
};

}  // namespace engine
