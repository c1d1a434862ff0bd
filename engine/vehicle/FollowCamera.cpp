/*
 * Places the camera's object once per frame in LateUpdate, from the pose of the bus that Target
 * picks and the current mode. Each mode has its own Place method; they share the orbit angles, the
 * raised flag, the close-up point and the gliding top-view lead. SetMode is the common way to
 * change views and drops the state of the one being left. Without a bus the camera stays where it
 * was.
 */
#include "engine/vehicle/FollowCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/Vehicle.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kStraightDown = 90;
constexpr int kWheelCameraWheel = 0;
constexpr float kNearZero = 1e-3f;

// Height is ignored, so a bus on a slope keeps its compass heading: +z gives 0 and +x gives 90
// degrees.
float YawOf(Vector3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

}  // namespace

Vehicle* FollowCamera::Target() const {
    if (target) return target.get();
    return Vehicle::ActivePlayer();
}

void FollowCamera::SetMode(CameraMode next) {
    // Cleared even when the mode does not change, so asking for WheelCamera during a close-up goes
    // back to the wheel. The orbit angles, in contrast, survive a repeated request for the same
    // mode.
    closeUp_.reset();
    if (next == mode) return;
    mode = next;
    orbitX = 0;
    orbitY = 0;
}

void FollowCamera::CycleView() {
    switch (mode) {
        case CameraMode::ThirdPerson: SetMode(CameraMode::TopView); break;
        case CameraMode::TopView: SetMode(CameraMode::FirstPerson); break;
        case CameraMode::FirstPerson: SetMode(CameraMode::ThirdPerson); break;
        // Not calling SetMode here is what keeps the close-up point.
        case CameraMode::WheelCamera: break;
    }
}

void FollowCamera::CloseUp(Vector3 point) {
    SetMode(CameraMode::WheelCamera);
    // Must follow SetMode, which would erase the point.
    closeUp_ = point;
}

void FollowCamera::ResetFirstPerson() {
    orbitX = 0;
    orbitY = 0;
}

void FollowCamera::OrbitAdjust() { raised_ = !raised_; }

void FollowCamera::LateUpdate() {
    const Vehicle* bus = Target();
    if (!bus) return;
    switch (mode) {
        case CameraMode::ThirdPerson: PlaceThirdPerson(*bus); break;
        case CameraMode::FirstPerson: PlaceFirstPerson(*bus); break;
        case CameraMode::TopView: PlaceTopView(*bus); break;
        case CameraMode::WheelCamera: PlaceWheelCamera(*bus); break;
    }
}

void FollowCamera::PlaceThirdPerson(const Vehicle& bus) {
    const Transform& body = bus.transform();
    const Vector3 pivot = body.position() + Vector3::up() * kLookHeight;
    // Distance and height become an angle and a radius, so orbitY swings the camera along an arc
    // without changing its range. With 14 and 5 the angle is about 19.7 degrees and the reach
    // about 14.9 m; at orbitY 0 this gives back 14 m behind and 5 m above the pivot.
    const float elevation = std::atan2(height(), distance) * kRadToDeg + orbitY;
    const Quaternion orbit = Quaternion::Euler(elevation, YawOf(body.forward()) + orbitX, 0);
    const float reach = std::hypot(height(), distance);
    const Vector3 from = pivot - orbit * Vector3::forward() * reach;
    // Ahead along the view's own heading, so orbiting still looks past the bus.
    const Vector3 heading = Quaternion::Euler(0, YawOf(body.forward()) + orbitX, 0) * Vector3::forward();
    LookAt(from, pivot + heading * kLookAhead);
}

void FollowCamera::PlaceFirstPerson(const Vehicle& bus) {
    const Transform& body = bus.transform();
    transform().SetPosition(body.TransformPoint(bus.driverEyes()));
    // The look-around turn is multiplied on the right, so it applies in the bus's own frame and
    // the view pitches and rolls with the body.
    transform().SetRotation(body.rotation() * Quaternion::Euler(orbitY, orbitX, 0));
}

void FollowCamera::PlaceTopView(const Vehicle& bus) {
    const float heading = topViewFollowsHeading ? YawOf(bus.transform().forward()) : 0;
    const float wanted = topViewLead * static_cast<float>(bus.direction());
    const float glide = kLeadGlide * Time::Get().deltaTime();
    // Moves at most one glide step towards the wanted lead and lands on it exactly. Swinging from
    // 6 m ahead to 6 m behind takes 1.5 seconds at 8 m/s.
    lead_ = std::clamp(wanted, lead_ - glide, lead_ + glide);
    Vector3 ahead = bus.transform().forward();
    // Flattened before normalising, so a slope neither shortens the lead nor shifts the camera's
    // height.
    ahead.y = 0;
    const Vector3 over = bus.transform().position() + ahead.Normalized() * lead_;
    // The height depends on lead_, so it is asked for after the glide has updated it.
    transform().SetPosition(over + Vector3::up() * TopViewHeightFor(bus));
    transform().SetRotation(Quaternion::Euler(kStraightDown, heading + topViewAngle, 0));
}

// The picture's short half must reach from the view's centre, the lead ahead
// of the bus, past its tail: a whole bus length behind its origin at most.
float FollowCamera::TopViewHeightFor(const Vehicle& bus) const {
    const auto* camera = gameObject().GetComponent<Camera>();
    if (!camera) return topViewHeight;
    const float reach = std::abs(lead_) + bus.model().length + kTopViewMargin;
    const float halfAngle = camera->fieldOfView / 2 / kRadToDeg;
    // At height h the picture reaches h * tan(halfAngle) from its centre. With a 60 degree view,
    // lead 6 and margin 2, a 12 m bus needs about 34.6 m, so the default 40 stands; an 18 m bus
    // needs about 45 and raises the camera.
    return std::max(topViewHeight, reach / std::tan(halfAngle));
}

void FollowCamera::PlaceWheelCamera(const Vehicle& bus) {
    if (closeUp_) {
        PlaceCloseUp(bus, *closeUp_);
        return;
    }
    if (bus.wheelCount() == 0) return;
    const Transform& body = bus.transform();
    const GameObject* wheelObject = bus.wheelObject(kWheelCameraWheel);
    // Without a wheel object the position comes from the wheel's local point on the body.
    const Vector3 wheel = wheelObject ? wheelObject->transform().position()
                                      : body.TransformPoint(bus.wheelLocalPosition(kWheelCameraWheel));
    const float side = bus.wheelLocalPosition(kWheelCameraWheel).x < 0 ? -1.0f : 1.0f;
    // Adding the sideways and forward unit vectors puts the camera diagonally off the wheel, at 45
    // degrees, on whichever side the wheel is.
    const Vector3 outward = body.right() * side + body.forward();
    LookAt(wheel + outward.Normalized() * kWheelViewDistance, wheel);
}

// Outside the point, away from the bus's middle, so the thing touched stands
// in front of the bus in the picture.
void FollowCamera::PlaceCloseUp(const Vehicle& bus, Vector3 point) {
    Vector3 away = point - bus.transform().position();
    away.y = 0;
    // A point straight above or below the bus's origin leaves no horizontal direction to
    // normalise, so the nose direction stands in.
    if (away.Length() < kNearZero) away = bus.transform().forward();
    LookAt(point + away.Normalized() * kCloseUpDistance + Vector3::up() * kCloseUpHeight, point);
}

void FollowCamera::LookAt(Vector3 from, Vector3 at) {
    transform().SetPosition(from);
    // The two points must differ, because the rotation is taken from the direction between them.
    transform().SetRotation(Quaternion::LookRotation(at - from));
}

}  // namespace engine
