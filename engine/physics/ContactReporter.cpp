#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using PairKey = std::pair<const Collider*, const Collider*>;

PairKey KeyOf(const Collider* a, const Collider* b) { return std::minmax(a, b); }

Vector3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const Rigidbody* body = PhysicsWorldImpl::RigidbodyOf(object);
    if (!body || !body->body()) return {};
    const PhysicsBody& state = *body->body();
    const btVector3 arm = point - state.rigid().getCenterOfMassPosition();
    return FromBt(state.preStepLinear + state.preStepAngular.cross(arm));
}

// The object a report goes to, and the body's object when that is another one.
std::vector<Ref<GameObject>> Receivers(const Collider& collider) {
    std::vector<Ref<GameObject>> receivers{&collider.gameObject()};
    const Rigidbody* body = collider.attachedRigidbody();
    if (body && &body->gameObject() != &collider.gameObject()) receivers.emplace_back(&body->gameObject());
    return receivers;
}

}  // namespace

void ContactReporter::Gather(btDispatcher& dispatcher) {
    std::vector<Touch> touching;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        Collect(*dispatcher.getManifoldByIndexInternal(i), touching);
    Compare(touching);
    touching_ = std::move(touching);
}

// One touch per collider pair; a body's compound yields one pair per child.
void ContactReporter::Collect(const btPersistentManifold& manifold, std::vector<Touch>& touching) const {
    const btCollisionObject& bodyA = *manifold.getBody0();
    const btCollisionObject& bodyB = *manifold.getBody1();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        Collider* a = PhysicsWorldImpl::ColliderOf(bodyA, point.m_index0);
        Collider* b = PhysicsWorldImpl::ColliderOf(bodyB, point.m_index1);
        if (!a || !b) continue;
        const PairKey key = KeyOf(a, b);
        const bool known = std::any_of(touching.begin(), touching.end(),
                                       [&](const Touch& t) { return KeyOf(t.a, t.b) == key; });
        if (known) continue;
        const btVector3& at = point.getPositionWorldOnB();
        touching.push_back({a, b, a->isTrigger() || b->isTrigger(), FromBt(at), FromBt(point.m_normalWorldOnB),
                            VelocityAt(bodyA, at), VelocityAt(bodyB, at)});
    }
}

void ContactReporter::Compare(const std::vector<Touch>& touching) {
    std::set<PairKey> before;
    for (const Touch& t : touching_) before.insert(KeyOf(t.a, t.b));
    std::set<PairKey> now;
    for (const Touch& t : touching) {
        now.insert(KeyOf(t.a, t.b));
        const bool old = before.contains(KeyOf(t.a, t.b));
        if (t.trigger)
            reports_.push_back({old ? Kind::TriggerStay : Kind::TriggerEnter, t.a, t.b, t});
        else if (!old)
            reports_.push_back({Kind::CollisionEnter, t.a, t.b, t});
    }
    for (const Touch& t : touching_)
        if (t.trigger && !now.contains(KeyOf(t.a, t.b))) reports_.push_back({Kind::TriggerExit, t.a, t.b, t});
}

void ContactReporter::Deliver() {
    const std::vector<Report> reports = std::move(reports_);
    reports_.clear();
    for (const Report& report : reports) {
        if (!report.a || !report.b) continue;
        const Touch& t = report.touch;
        const Collision toA{report.b.get(), &report.b->gameObject(), report.b->attachedRigidbody(), t.point,
                            t.normalOnB, t.velocityB - t.velocityA};
        DeliverTo(report.kind, report.a, report.b, toA);
        if (!report.a || !report.b) continue;
        const Collision toB{report.a.get(), &report.a->gameObject(), report.a->attachedRigidbody(), t.point,
                            -t.normalOnB, t.velocityA - t.velocityB};
        DeliverTo(report.kind, report.b, report.a, toB);
    }
}

void ContactReporter::DeliverTo(Kind kind, const Ref<Collider>& self, const Ref<Collider>& other,
                                const Collision& collision) {
    for (const Ref<GameObject>& receiver : Receivers(*self)) {
        if (!receiver) continue;
        std::vector<Ref<Component>> components;
        for (const auto& component : receiver->components()) components.emplace_back(component.get());
        for (const Ref<Component>& component : components) {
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

void ContactReporter::Forget(const Collider& collider) {
    std::erase_if(touching_, [&](const Touch& t) { return t.a == &collider || t.b == &collider; });
    std::erase_if(reports_, [&](const Report& r) { return r.a == &collider || r.b == &collider; });
}

}  // namespace engine
