#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class Rigidbody;

// The shape of an object for collisions, triggers and ray casts. A collider
// belongs to the nearest Rigidbody on its object or above it; with none it is
// static. A trigger reports overlaps (OnTriggerEnter/Stay/Exit on the
// components of both objects) and blocks nothing. `center` is in local space.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 local);
    // Coulomb friction and bounciness of the surface; a contact uses the mean
    // of both sides. A body's solid colliders share their mean.
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float restitution() const { return restitution_; }
    void SetRestitution(float restitution);

    // Cached: looked up again only after some object was re-parented or a
    // body was enabled or disabled.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Called when the shape's dimensions change so the world rebuilds it.
    void ShapeChanged();

private:
    Rigidbody* FindAttachedRigidbody() const;

    mutable Rigidbody* attached_ = nullptr;
    mutable std::uint64_t attachedParentChanges_ = 0;
    mutable std::uint64_t attachedBodyChanges_ = 0;
    mutable bool attachedKnown_ = false;
    bool isTrigger_ = false;
    Vector3 center_;
    float friction_ = 0.6f;
    float restitution_ = 0;
};

}  // namespace engine
