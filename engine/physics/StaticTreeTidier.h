#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

// Bullet files the objects that stopped moving into a tree built one
// insertion at a time. Built so, a lot's ground, long walls and hundreds of
// hurdles overlap so much that a short wheel ray looked into 85 of its boxes;
// built again top down, into about 25. The world tells this of every static
// collider or trigger it adds or takes away; once more than a few have come
// or gone and the world has then stayed as it is a while, the tree is built
// again: after a level is built, not for every car stopping at a light.
class StaticTreeTidier {
public:
    void StaticObjectAddedOrRemoved();
    void AfterStep(btDbvtBroadphase& broadphase);

private:
    int changes_ = 0;
    int stillSteps_ = 0;
};

}  // namespace engine
