/*
 * Resizes a box collider, storing the size before the rebuild is requested.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

}  // namespace engine
