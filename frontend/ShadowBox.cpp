/*
 * Turns a focus and a sun direction into whole grid steps and the matrix that views the box from
 * the sun. ShiftFrom then compares the steps of two boxes, which is meaningful only when both were
 * made with the same sun direction.
 */
#include "frontend/ShadowBox.h"

#include <cmath>
#include <numbers>

namespace frontend {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr float kNear = 1;
constexpr float kFar = 2 * ShadowBox::kSunDistance;

engine::Quaternion SunRotation(engine::Vector3 towardSun) {
    const engine::Vector3 look = -towardSun.Normalized();
    return engine::Quaternion::Euler(std::asin(-look.y) * kDegrees, std::atan2(look.x, look.z) * kDegrees, 0);
}

}  // namespace

ShadowBox::ShadowBox(engine::Vector3 focus, engine::Vector3 towardSun, int size) : size_(size) {
    const engine::Quaternion rotation = SunRotation(towardSun);
    // Metres per grid step: a 1024 map has 16 * 90 / 1024 = 1.40625.
    const float step = kStepTexels * 2 * kHalfExtent / static_cast<float>(size);
    // The focus in the sun's axes, placed on the grid.
    const engine::Vector3 local = rotation.Inverse() * focus;
    // Kept as whole numbers so that ShiftFrom compares exactly, free of float error.
    across_ = static_cast<int>(std::lround(local.x / step));
    up_ = static_cast<int>(std::lround(local.y / step));
    along_ = static_cast<int>(std::lround(local.z / kDepthStep));
    const engine::Vector3 placed{static_cast<float>(across_) * step, static_cast<float>(up_) * step,
                                 static_cast<float>(along_) * kDepthStep};
    const engine::Vector3 centre = rotation * placed;
    const engine::Vector3 look = rotation * engine::Vector3::forward();
    // The eye stands 150 back from the centre, about midway between the near and far planes at 1
    // and 300.
    const Matrix4 view = Matrix4::View(centre - look * kSunDistance, rotation);
    viewProjection_ = Matrix4::Orthographic(kHalfExtent, kHalfExtent, kNear, kFar) * view;
}

std::optional<ShadowBox::Shift> ShadowBox::ShiftFrom(const ShadowBox& earlier) const {
    if (size_ != earlier.size_ || along_ != earlier.along_) return std::nullopt;
    // Going from step 3 to step 5 across gives 32 texels.
    return Shift{(across_ - earlier.across_) * kStepTexels, (up_ - earlier.up_) * kStepTexels};
}

}  // namespace frontend
