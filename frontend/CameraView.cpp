/*
 * Turns a camera's pose, lens and fractional viewport into pixels and matrices for drawing, and
 * estimates how big a sphere looks in the result.
 */
#include "frontend/CameraView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace frontend {
namespace {

constexpr float kNearest = 0.05f;

}  // namespace

// With projection.at(1, 1) at 1 and a viewport 600 high, a sphere of radius 1 centred 11 ahead is
// 10 away at its nearest and spans 30 pixels.
float CameraView::PixelRadius(engine::Vector3 centre, float radius) const {
    const float distance = engine::Vector3::Dot(centre - eye, forward) - radius;
    const float pixelsAtOneMetre = projection.at(1, 1) * viewport.height / 2;
    // Also catches spheres behind the eye, whose distance is negative, and keeps the division
    // below from meeting zero.
    if (distance <= kNearest) return viewport.height;
    return std::min(viewport.height, radius * pixelsAtOneMetre / distance);
}

CameraView CameraView::ForCamera(const engine::Camera& camera, engine::Vector2 canvasSize, bool mirrored) {
    CameraView view;
    const auto& v = camera.viewport;
    view.viewport = {v.x * canvasSize.x, v.y * canvasSize.y, v.width * canvasSize.x, v.height * canvasSize.y};
    const auto& t = camera.gameObject().transform();
    const engine::Quaternion rotation = t.rotation();
    view.eye = t.position();
    view.forward = rotation * engine::Vector3::forward();
    view.right = rotation * engine::Vector3::right();
    view.up = rotation * engine::Vector3::up();
    view.view = Matrix4::View(view.eye, rotation);
    const float aspect = view.viewport.height > 0 ? view.viewport.width / view.viewport.height : 1;
    const float nearPlane = std::max(camera.nearClipPlane, kNearest);
    // Keeps the far plane beyond the near one, whatever the camera holds.
    view.farPlane = std::max(camera.farClipPlane, nearPlane * 2);
    view.projection = Matrix4::Perspective(camera.fieldOfView, aspect, nearPlane, view.farPlane);
    view.mirrored = mirrored;
    // Multiplying on the left flips x after projection, so the view matrix stays unmirrored.
    if (mirrored) view.projection = Matrix4::Scale({-1, 1, 1}) * view.projection;
    return view;
}

}  // namespace frontend
