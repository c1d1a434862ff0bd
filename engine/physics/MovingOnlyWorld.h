#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's world with two of its per-step loops over every object — saving
// kinematic bodies' motion and refreshing bounds — run over the bodies that
// can move only. Bullet puts every static object to sleep and skips it in
// both, so the answer is the same; a lot's hundreds of still boxes just no
// longer cost a visit each step. Static colliders moved by hand have their
// bounds refreshed where they are moved.
class MovingOnlyWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;
};

}  // namespace engine
