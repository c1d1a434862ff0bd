/*
 * Converts between canvas pixels and world space for a perspective camera. Both directions build
 * the same Frame from the camera's pose, viewport and field of view, then pass through coordinates
 * running from -1 to 1 across the viewport. Since they share that frame, ToScreen undoes
 * FromScreen for points along the ray; a change to one must be mirrored in the other.
 */
#include "puzzle/CameraRay.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace puzzle {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

struct Frame {
    engine::Vector3 position, forward, right, up;
    engine::Vector2 origin, size;  // the viewport in canvas pixels
    float tanY, aspect;
};

Frame FrameOf(const engine::Camera& camera, engine::Vector2 canvas) {
    const auto& t = camera.gameObject().transform();
    const auto& v = camera.viewport;
    // The viewport is held as fractions of the canvas and scaled to pixels here. Half the vertical
    // field of view gives tanY, the half height of the view at distance 1.
    Frame f{t.position(),
            t.forward(),
            t.right(),
            t.up(),
            {v.x * canvas.x, v.y * canvas.y},
            {v.width * canvas.x, v.height * canvas.y},
            std::tan(camera.fieldOfView / 2 / kDegrees),
            1};
    // A viewport without height falls back to a square aspect rather than dividing by zero.
    f.aspect = f.size.y > 0 ? f.size.x / f.size.y : 1;
    return f;
}

}  // namespace

CameraRay::Ray CameraRay::FromScreen(const engine::Camera& camera, engine::Vector2 point, engine::Vector2 canvas) {
    const Frame f = FrameOf(camera, canvas);
    // In a viewport 1080 wide starting at 0, x = 540 gives 0, the middle, and x = 1080 gives 1,
    // the right edge.
    const float nx = (point.x - f.origin.x) / f.size.x * 2 - 1;
    const float ny = (point.y - f.origin.y) / f.size.y * 2 - 1;
    const engine::Vector3 direction = f.forward + f.right * (nx * f.tanY * f.aspect) + f.up * (ny * f.tanY);
    return {f.position, direction.Normalized()};
}

engine::Vector2 CameraRay::ToScreen(const engine::Camera& camera, engine::Vector3 world, engine::Vector2 canvas) {
    const Frame f = FrameOf(camera, canvas);
    const engine::Vector3 d = world - f.position;
    // Depth along the view axis, not straight-line distance, is the divisor below, so the result
    // is meaningful only for points in front of the camera.
    const float depth = engine::Vector3::Dot(d, f.forward);
    const float nx = engine::Vector3::Dot(d, f.right) / (depth * f.tanY * f.aspect);
    const float ny = engine::Vector3::Dot(d, f.up) / (depth * f.tanY);
    return {f.origin.x + (nx + 1) / 2 * f.size.x, f.origin.y + (ny + 1) / 2 * f.size.y};
}

}  // namespace puzzle
