/*
 * Turns a camera into a flat map view of the ground: which world point sits where on the canvas,
 * which heading points up, and how many pixels a metre takes. ForCamera works out the rectangle
 * and a central anchor first, then hands the view to BusView when an enabled FollowCamera has a
 * target, or else looks down from the camera's own position. ToScreen applies the finished view to
 * world points and ignores their height.
 */
#include "frontend/WorldView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/FollowCamera.h"
#include "engine/vehicle/Vehicle.h"

namespace frontend {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr float kChaseMetresTall = 60;
constexpr float kChaseLookAhead = 10;
constexpr float kRaisedZoomOut = 1.5f;
constexpr float kDriverMetresTall = 28;
constexpr float kDriverAnchorHeight = 0.12f;
constexpr float kWheelMetresTall = 7;
constexpr float kMinimumHeight = 2;
constexpr float kMinimumScale = 1;
constexpr float kMaximumScale = 200;
constexpr float kLooksDown = 0.9f;

// The arguments are x then z, so the angle runs from north toward east: a direction of (1, 0, 0)
// gives 90.
float HeadingOf(engine::Vector3 direction) { return std::atan2(direction.x, direction.z) * kDegrees; }

float ScaleFor(const engine::Rect& viewport, float metresTall) {
    return std::clamp(viewport.height / metresTall, kMinimumScale, kMaximumScale);
}

// The depth of ground a camera sees from straight above: at height 10 with a 90 degree field of
// view, 2 * 10 * tan(45) = 20 metres.
float MetresTallFromHeight(float height, float fieldOfView) {
    return 2 * std::max(height, kMinimumHeight) * std::tan(fieldOfView / 2 / kDegrees);
}

WorldView BusView(const engine::Camera& camera, const engine::FollowCamera& follow, const engine::Vehicle& bus,
                  WorldView view) {
    const auto& body = bus.gameObject().transform();
    const float busHeading = HeadingOf(body.forward());
    const auto& r = view.viewport;
    switch (follow.mode) {
        case engine::CameraMode::ThirdPerson:
            view.heading = busHeading + follow.orbitX;
            // Centring on a point 10 metres ahead pushes the bus below the middle: at 10 pixels
            // per metre, 100 pixels below while orbitX is 0.
            view.centre = body.position() + body.forward() * kChaseLookAhead;
            view.scale = ScaleFor(r, kChaseMetresTall * (follow.raised() ? kRaisedZoomOut : 1));
            break;
        case engine::CameraMode::FirstPerson:
            view.heading = busHeading + follow.orbitX;
            view.centre = body.TransformPoint(bus.driverEyes());
            view.anchor = {r.center().x, r.y + r.height * kDriverAnchorHeight};
            view.scale = ScaleFor(r, kDriverMetresTall);
            break;
        case engine::CameraMode::TopView:
            view.heading = follow.topViewAngle;
            view.centre = body.position();
            view.scale = ScaleFor(r, MetresTallFromHeight(follow.topViewHeight, camera.fieldOfView));
            break;
        case engine::CameraMode::WheelCamera:
            view.heading = busHeading;
            view.centre = bus.wheelCount() > 0 ? body.TransformPoint(bus.wheelLocalPosition(0)) : body.position();
            view.scale = ScaleFor(r, kWheelMetresTall);
            break;
    }
    return view;
}

}  // namespace

WorldView WorldView::ForCamera(const engine::Camera& camera, engine::Vector2 canvasSize) {
    WorldView view;
    const auto& v = camera.viewport;
    view.viewport = {v.x * canvasSize.x, v.y * canvasSize.y, v.width * canvasSize.x, v.height * canvasSize.y};
    view.anchor = view.viewport.center();
    const auto* follow = camera.gameObject().GetComponent<engine::FollowCamera>();
    if (const auto* bus = follow && follow->enabled() ? follow->Target() : nullptr)
        return BusView(camera, *follow, *bus, view);
    const auto& t = camera.gameObject().transform();
    const engine::Vector3 forward = t.forward();
    // Past about 64 degrees from level, forward has little horizontal length left to give a steady
    // heading, so the camera's up direction is used instead.
    view.heading = HeadingOf(std::fabs(forward.y) > kLooksDown ? t.up() : forward);
    view.centre = t.position();
    view.scale = ScaleFor(view.viewport, MetresTallFromHeight(t.position().y, camera.fieldOfView));
    return view;
}

float WorldView::headingRadians() const { return heading / kDegrees; }

engine::Vector2 WorldView::ToScreen(engine::Vector3 world) const {
    const float h = headingRadians();
    const float dx = world.x - centre.x;
    const float dz = world.z - centre.z;
    // Rotates the offset so that the heading points up: with heading 90, a point 5 metres east
    // gives across 0 and along 5.
    const float across = dx * std::cos(h) - dz * std::sin(h);
    const float along = dx * std::sin(h) + dz * std::cos(h);
    return {anchor.x + across * scale, anchor.y + along * scale};
}

}  // namespace frontend
