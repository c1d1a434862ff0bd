#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Height includes both caps; direction 0 = x, 1 = y (default), 2 = z.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetShape(float radius, float height, int direction);

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
