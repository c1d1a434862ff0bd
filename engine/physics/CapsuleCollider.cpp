/*
 * Sets the capsule's three dimensions together, so one change costs one rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::SetShape(float radius, float height, int direction) {
    radius_ = radius;
    height_ = height;
    direction_ = direction;
    ShapeChanged();
}

}  // namespace engine
