/*
 * Builds and combines the 4x4 transforms that take a point from a model to the screen. Points are
 * column vectors: translation sits in column 3, and in a product the right-hand matrix acts first,
 * so the usual chain is projection * View * Pose. View produces a space in which things ahead have
 * negative z, and both projections expect that and map depth to -1 at the near plane and 1 at the
 * far plane.
 */
#include "frontend/Matrix4.h"

#include <cmath>
#include <numbers>

namespace frontend {

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    // Summed into a separate matrix, because each result entry needs whole rows and columns of the
    // untouched operands.
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, column);
            r.at(row, column) = sum;
        }
    return r;
}

// Takes the point's w as 1 and returns all four coordinates undivided. After a perspective matrix
// the caller still has to divide by the last one.
std::array<float, 4> Matrix4::Project(engine::Vector3 p) const {
    std::array<float, 4> r{};
    for (int row = 0; row < 4; ++row)
        r[static_cast<std::size_t>(row)] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
    return r;
}

// Drops w without dividing, which is right for poses, views and other matrices whose last row is
// 0, 0, 0, 1, but not for a perspective one.
engine::Vector3 Matrix4::TransformPoint(engine::Vector3 p) const {
    const auto r = Project(p);
    return {r[0], r[1], r[2]};
}

Matrix4 Matrix4::Inverse() const {
    // Cofactor expansion; the sky needs it once a view.
    Matrix4 r;
    auto& inv = r.m;
    // The entries are signed cofactors already stored in transposed order, so dividing by the
    // determinant is all that remains afterwards.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
              m[8] * m[2] * m[5];
    // Needs the cofactors before they are scaled. The matrix must be invertible: a scale of 0 on
    // one axis makes det 0, and the division then gives infinities or NaN.
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    for (float& v : inv) v /= det;
    return r;
}

// Writes the first three diagonal entries only and relies on a new Matrix4 being the identity for
// the rest, as Pose, View and Orthographic do.
Matrix4 Matrix4::Scale(engine::Vector3 s) {
    Matrix4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

// Each column is a rotated axis times its scale, so a point is scaled, then rotated, then moved.
// Unrotated, with scale 2 and position 5 on x, a point at x 1 lands at 7.
Matrix4 Matrix4::Pose(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
    const engine::Vector3 axes[] = {rotation * engine::Vector3::right() * scale.x,
                                    rotation * engine::Vector3::up() * scale.y,
                                    rotation * engine::Vector3::forward() * scale.z};
    Matrix4 r;
    for (int column = 0; column < 3; ++column) {
        r.at(0, column) = axes[column].x;
        r.at(1, column) = axes[column].y;
        r.at(2, column) = axes[column].z;
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

Matrix4 Matrix4::View(engine::Vector3 position, engine::Quaternion rotation) {
    // The inverse of a rigid pose is its transposed rotation and the
    // rotated, negated translation; z is mirrored last.
    const engine::Vector3 axes[] = {rotation * engine::Vector3::right(), rotation * engine::Vector3::up(),
                                    rotation * engine::Vector3::forward()};
    Matrix4 r;
    for (int row = 0; row < 3; ++row) {
        // Flips the whole forward row, translation included. For an unrotated camera at z 10
        // looking along +z, a point at z 15 becomes -15 + 10 = -5, that is 5 units ahead.
        const float sign = row == 2 ? -1.0f : 1.0f;
        r.at(row, 0) = sign * axes[row].x;
        r.at(row, 1) = sign * axes[row].y;
        r.at(row, 2) = sign * axes[row].z;
        r.at(row, 3) = -sign * engine::Vector3::Dot(axes[row], position);
    }
    return r;
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 halves the angle and turns it into radians in one step. At 90 degrees the
    // tangent is 1, so f is 1.
    const float f = 1 / std::tan(verticalDegrees * std::numbers::pi_v<float> / 360);
    Matrix4 r;
    // Clears the identity's diagonal as well; a 1 left in the last entry would be added to w.
    r.m.fill(0);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // With near 1 and far 3 these two entries are -2 and -3. A point at z -1 gives 2 - 3 = -1 over
    // w 1, and one at z -3 gives 6 - 3 = 3 over w 3, so depth runs from -1 to 1. The planes must
    // differ.
    r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.at(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    // Makes w the distance ahead of the camera, so the later division shrinks far things.
    r.at(3, 2) = -1;
    return r;
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    Matrix4 r;
    r.at(0, 0) = 1 / halfWidth;
    r.at(1, 1) = 1 / halfHeight;
    // Depth is linear here because w stays 1. With near 1 and far 3 the entries are -1 and -2,
    // taking z -1 to -1 and z -3 to 1.
    r.at(2, 2) = -2 / (farPlane - nearPlane);
    r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

}  // namespace frontend
