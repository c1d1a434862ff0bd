#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace frontend {

// A column-major 4×4 matrix, as GL takes it. The world is y-up and
// left-handed with +z forward; View() turns a camera's pose into GL's eye
// space (right-handed, looking down -z) by mirroring z.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    const float* data() const { return m.data(); }

    Matrix4 operator*(const Matrix4& o) const;
    Matrix4 Inverse() const;
    engine::Vector3 TransformPoint(engine::Vector3 p) const;
    // x, y, z, w of the product with (p, 1).
    std::array<float, 4> Project(engine::Vector3 p) const;

    static Matrix4 Scale(engine::Vector3 s);
    // Translation · rotation · scale: an object's pose.
    static Matrix4 Pose(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale);
    // World to GL eye space for an eye at `position` turned by `rotation`.
    static Matrix4 View(engine::Vector3 position, engine::Quaternion rotation);
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);
};

}  // namespace frontend
