#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

// Turns the dispatcher's contact manifolds into per-collider-pair reports.
// Gather compares this step's touching pairs with the last step's: a pair
// with a trigger gives trigger enter / stay / exit, a pair of solids gives
// collision enter. Deliver then calls both sides' components, re-checking
// every target between calls because a report may disable or destroy things.
// A collider that leaves the world is forgotten without an exit report.
// Its lists keep their capacity from step to step, so a steady scene's
// reports allocate nothing.
class ContactReporter {
public:
    void Gather(btDispatcher& dispatcher);
    void Deliver();
    void Forget(const Collider& collider);

private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        Vector3 point;
        Vector3 normalOnB;  // from b towards a
        Vector3 velocityA;  // at the point, before the step
        Vector3 velocityB;
    };
    struct Report {
        Kind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        Touch touch;
    };

    void Collect(const btPersistentManifold& manifold);
    void Compare();
    void DeliverTo(Kind kind, const Ref<Collider>& self, const Ref<Collider>& other, const Collision& collision);

    // This step's touches and the last step's, each sorted by collider pair.
    std::vector<Touch> touching_;
    std::vector<Touch> previous_;
    std::vector<Report> reports_;
    std::vector<Report> delivering_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
