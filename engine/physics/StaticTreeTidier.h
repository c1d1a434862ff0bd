#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Bullet files the objects that stopped moving into a tree built one
// insertion at a time. Built so, a lot's ground, long walls and hundreds of
// hurdles overlap so much that a short wheel ray looked into 85 of its boxes;
// built again top down, into about 25. This rebuilds the tree once the still
// objects have changed by more than a few and then stayed put a while: after
// a level is built, not for every car stopping at a light.
class StaticTreeTidier {
public:
    void AfterStep(btDbvtBroadphase& broadphase);

private:
    int tidied_ = 0;
    int seen_ = 0;
    int stillSteps_ = 0;
};

}  // namespace engine
