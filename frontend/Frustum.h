#pragma once

#include <array>

#include "frontend/DrawList.h"
#include "frontend/Matrix4.h"

namespace frontend {

// The six clip planes of a view-projection, to skip what a view cannot see.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    // Whether the item's bounding sphere and box both reach inside.
    bool Sees(const DrawItem& item) const;

private:
    using Plane = std::array<float, 4>;
    std::array<Plane, 6> planes_{};  // normals inward, normalised
};

}  // namespace frontend
