#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Axis-aligned in local space; size in metres, default 1×1×1.
class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
