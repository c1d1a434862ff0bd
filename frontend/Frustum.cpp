/*
 * Derives six inward-facing planes from a view-projection matrix by adding and subtracting its
 * rows, then tests bounding spheres against them.
 */
#include "frontend/Frustum.h"

#include <algorithm>
#include <cmath>

namespace frontend {

Frustum::Frustum(const Matrix4& m) {
    for (int i = 0; i < 3; ++i)
        for (int sign = 0; sign < 2; ++sign) {
            Plane& p = planes_[static_cast<std::size_t>(i * 2 + sign)];
            const float s = sign == 0 ? 1.0f : -1.0f;
            for (int c = 0; c < 4; ++c) p[static_cast<std::size_t>(c)] = m.at(3, c) + s * m.at(i, c);
            // Unit normals make the plane equation a distance that can be compared with a radius.
            const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            for (float& v : p) v /= length;
        }
}

// A sphere near a corner may pass though it lies outside, but one that reaches inside is kept.
bool Frustum::Sees(const DrawItem& item) const {
    return std::all_of(planes_.begin(), planes_.end(), [&](const Plane& p) {
        return p[0] * item.centre.x + p[1] * item.centre.y + p[2] * item.centre.z + p[3] >= -item.radius;
    });
}

}  // namespace frontend
