/*
 * Both loops walk Bullet's list of non-static bodies, which is filled as bodies are added, so a
 * body's static or kinematic flag must be set before it enters the world.
 */
#include "engine/physics/MovingOnlyWorld.h"

namespace engine {

void MovingOnlyWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (m_forceUpdateAllAabbs || body->isActive()) updateSingleAabb(body);
    }
}

void MovingOnlyWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

}  // namespace engine
