#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/RayTester.h"

namespace engine {

// Wheel rays for a btRaycastVehicle: Bullet's default vehicle ray caster hits
// trigger volumes (a thin trigger pad on the road lifts the wheels) and may
// hit the chassis the ray starts in. This one sees solid objects only.
class SolidRayCaster : public btVehicleRaycaster {
public:
    SolidRayCaster(RayTester& rays, const btCollisionObject* chassis);

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    RayTester& rays_;
    const btCollisionObject* chassis_;
};

}  // namespace engine
