/*
 * Runs once per physics step, after the simulation: Gather turns Bullet's contacts into a sorted
 * list of touching collider pairs and compares it with the last step's list to queue reports, then
 * Deliver hands them to components. The two lists swap roles each step, and both must stay sorted,
 * because Compare looks pairs up by binary search. Callbacks may disable or destroy what they are
 * told about, so Deliver walks a list that Forget does not edit and reaches its targets through
 * Refs.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using PairKey = std::pair<const Collider*, const Collider*>;

// Gives (a, b) and (b, a) the same key, so a pair still matches when Bullet lists its two sides
// the other way round. The references from minmax are copied into the key before the parameters go
// away.
PairKey KeyOf(const Collider* a, const Collider* b) { return std::minmax(a, b); }

bool ByPair(const auto& x, const auto& y) { return KeyOf(x.a, x.b) < KeyOf(y.a, y.b); }

// Spelt as a template: clang (the fuzz build) has no `std::vector<auto>` parameters.
template <class Touch>
bool Contains(const std::vector<Touch>& sorted, const Touch& touch) {
    return std::binary_search(sorted.begin(), sorted.end(), touch,
                              [](const auto& x, const auto& y) { return ByPair(x, y); });
}

// Linear velocity plus spin times arm: a body turning at 2 rad/s about y moves a point 3 m out
// along x at 6 m/s, even with no linear speed. It uses the velocities SyncBody saved, as the
// solver has already changed the current ones. Without a body the result is zero.
Vector3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const Rigidbody* body = PhysicsWorldImpl::RigidbodyOf(object);
    if (!body || !body->body()) return {};
    const PhysicsBody& state = *body->body();
    const btVector3 arm = point - state.rigid().getCenterOfMassPosition();
    return FromBt(state.preStepLinear + state.preStepAngular.cross(arm));
}

// The object a report goes to, and the body's object when that is another one.
struct Receivers {
    std::array<Ref<GameObject>, 2> objects;
    std::size_t count = 0;
};

Receivers ReceiversOf(const Collider& collider) {
    Receivers receivers{{Ref<GameObject>(&collider.gameObject())}, 1};
    const Rigidbody* body = collider.attachedRigidbody();
    // A collider on the body's own object gives one receiver, so its components are not called
    // twice; one on a child object gives two, the child first.
    if (body && &body->gameObject() != &collider.gameObject())
        receivers.objects[receivers.count++] = &body->gameObject();
    return receivers;
}

}  // namespace

void ContactReporter::Gather(btDispatcher& dispatcher) {
    // Last step's touches become previous_, still in sorted order, and the older list is emptied
    // for reuse.
    std::swap(previous_, touching_);
    touching_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Collect(*dispatcher.getManifoldByIndexInternal(i));
    std::sort(touching_.begin(), touching_.end(), [](const Touch& x, const Touch& y) { return ByPair(x, y); });
    Compare();
}

// One touch per collider pair; a body's compound yields one pair per child.
void ContactReporter::Collect(const btPersistentManifold& manifold) {
    const btCollisionObject& bodyA = *manifold.getBody0();
    const btCollisionObject& bodyB = *manifold.getBody1();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        Collider* a = PhysicsWorldImpl::ColliderOf(bodyA, point.m_index0);
        Collider* b = PhysicsWorldImpl::ColliderOf(bodyB, point.m_index1);
        if (!a || !b) continue;
        const PairKey key = KeyOf(a, b);
        // A linear search, since touching_ is not sorted until every manifold is in. The first
        // contact point met for a pair supplies its point, normal and velocities; later ones are
        // dropped.
        const bool known = std::any_of(touching_.begin(), touching_.end(),
                                       [&](const Touch& t) { return KeyOf(t.a, t.b) == key; });
        if (known) continue;
        const btVector3& at = point.getPositionWorldOnB();
        touching_.push_back({a, b, a->isTrigger() || b->isTrigger(), FromBt(at), FromBt(point.m_normalWorldOnB),
                             VelocityAt(bodyA, at), VelocityAt(bodyB, at)});
    }
}

void ContactReporter::Compare() {
    for (const Touch& t : touching_) {
        // A trigger pair that overlaps for three steps gives enter, stay, stay, then exit on the
        // fourth. A solid pair reports its first step only.
        const bool old = Contains(previous_, t);
        if (t.trigger)
            reports_.push_back({old ? Kind::TriggerStay : Kind::TriggerEnter, t.a, t.b, t});
        else if (!old)
            reports_.push_back({Kind::CollisionEnter, t.a, t.b, t});
    }
    for (const Touch& t : previous_)
        if (t.trigger && !Contains(touching_, t)) reports_.push_back({Kind::TriggerExit, t.a, t.b, t});
}

void ContactReporter::Deliver() {
    // Callbacks that remove a collider reach Forget, which erases from reports_; after the swap
    // that cannot disturb this loop.
    std::swap(delivering_, reports_);
    for (const Report& report : delivering_) {
        if (!report.a || !report.b) continue;
        const Touch& t = report.touch;
        // Seen from a: the normal already points from b towards a, and b closing at 5 m/s on a
        // resting a gives 5 m/s. The second call flips both signs.
        const Collision toA{report.b.get(), &report.b->gameObject(),  report.b->attachedRigidbody(), t.point,
                            t.normalOnB,    t.velocityB - t.velocityA};
        DeliverTo(report.kind, report.a, report.b, toA);
        // The calls for the first side may have destroyed either collider.
        if (!report.a || !report.b) continue;
        const Collision toB{report.a.get(), &report.a->gameObject(),  report.a->attachedRigidbody(), t.point,
                            -t.normalOnB,   t.velocityA - t.velocityB};
        DeliverTo(report.kind, report.b, report.a, toB);
    }
    delivering_.clear();
}

void ContactReporter::DeliverTo(Kind kind, const Ref<Collider>& self, const Ref<Collider>& other,
                                const Collision& collision) {
    // The collider itself is read only here, so the body's object is still told if a callback
    // destroys the collider.
    const Receivers receivers = ReceiversOf(*self);
    for (std::size_t i = 0; i < receivers.count; ++i) {
        const Ref<GameObject>& receiver = receivers.objects[i];
        if (!receiver) continue;
        // Refs, since a report may destroy the components after it.
        receivers_.clear();
        for (const auto& component : receiver->components()) receivers_.emplace_back(component.get());
        for (const Ref<Component>& component : receivers_) {
            if (!other) return;
            if (!component || !component->isActiveAndEnabled()) continue;
            switch (kind) {
                case Kind::TriggerEnter: component->OnTriggerEnter(*other); break;
                case Kind::TriggerStay: component->OnTriggerStay(*other); break;
                case Kind::TriggerExit: component->OnTriggerExit(*other); break;
                case Kind::CollisionEnter: component->OnCollisionEnter(collision); break;
            }
        }
    }
}

// Must run before a collider goes away, since touches hold plain pointers that the next Compare
// would read. A collider that comes back while still overlapping counts as new and gets an enter
// again. previous_ can be left, because the next Gather clears it unread.
void ContactReporter::Forget(const Collider& collider) {
    std::erase_if(touching_, [&](const Touch& t) { return t.a == &collider || t.b == &collider; });
    std::erase_if(reports_, [&](const Report& r) { return r.a == &collider || r.b == &collider; });
}

}  // namespace engine
