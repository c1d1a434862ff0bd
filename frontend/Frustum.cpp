/*
 * Derives the planes from the matrix rows and tests an item's sphere and box against them,
 * rejecting it once either lies wholly outside one plane.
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
            // Clip space keeps -w <= x <= w, so row 3 plus or minus row i gives a pair of planes.
            for (int c = 0; c < 4; ++c) p[static_cast<std::size_t>(c)] = m.at(3, c) + s * m.at(i, c);
            const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            // Unit normals make distances comparable with the radius.
            for (float& v : p) v /= length;
        }
}

bool Frustum::Sees(const DrawItem& item) const {
    const engine::Vector3 e = item.extent;
    const bool boxed = e.x > 0 || e.y > 0 || e.z > 0;
    return std::all_of(planes_.begin(), planes_.end(), [&](const Plane& p) {
        const float distance = p[0] * item.centre.x + p[1] * item.centre.y + p[2] * item.centre.z + p[3];
        const float reach = std::abs(p[0]) * e.x + std::abs(p[1]) * e.y + std::abs(p[2]) * e.z;
        return distance >= -item.radius && (!boxed || distance >= -reach);
    });
}

}  // namespace frontend
