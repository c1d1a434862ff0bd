#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/vehicle/CameraMode.h"

namespace engine {

class Vehicle;

// Moves its object (which carries the Camera) to view the bus, in LateUpdate
// after the bus has moved:
//   ThirdPerson  behind and above the bus, turning with it, looking past it at
//                the road kLookAhead metres ahead; orbitX turns the
//                view around the bus and orbitY raises it (degrees, from drags);
//   FirstPerson  at the driver's eyes looking ahead; orbitX/orbitY look around;
//   TopView      straight down, north up (or, with topViewFollowsHeading,
//                the bus's nose up), turned by topViewAngle about the
//                vertical (tweens animate it); topViewLead metres ahead of
//                the bus the way its gear drives it, so the picture shows
//                more of where it is going (it glides there on a gear change);
//                at least topViewHeight up, and higher where a long bus
//                would not fit the picture whole;
//   WheelCamera  beside the front left wheel, looking at it; after CloseUp,
//                just outside the given point, looking at it over the bus.
// CycleView steps the player's views: chase, top, cab, chase again.
// OrbitAdjust toggles the third-person view between its height and one raised
// by kRaisedHeight - kDefaultHeight that shows more of the road ahead.
// Distances in metres; a scene may set its own distance and height.
class FollowCamera : public Component {
public:
    static constexpr float kDefaultDistance = 14;
    static constexpr float kDefaultHeight = 5;
    static constexpr float kRaisedHeight = 10;
    static constexpr float kDefaultTopViewHeight = 40;
    static constexpr float kLookHeight = 1.5f;
    static constexpr float kLookAhead = 8;
    static constexpr float kWheelViewDistance = 2;
    static constexpr float kCloseUpDistance = 5;
    static constexpr float kCloseUpHeight = 2.5f;
    static constexpr float kLeadGlide = 8;      // metres per second the top view's lead moves
    static constexpr float kTopViewMargin = 2;  // metres of ground shown behind the bus's tail

    CameraMode mode = CameraMode::ThirdPerson;
    // Empty: the active player's bus.
    Ref<Vehicle> target;
    float topViewAngle = 0;  // degrees
    float orbitX = 0;        // degrees
    float orbitY = 0;        // degrees
    float distance = kDefaultDistance;
    float thirdPersonHeight = kDefaultHeight;
    float topViewHeight = kDefaultTopViewHeight;
    bool topViewFollowsHeading = false;
    float topViewLead = 0;

    void SetMode(CameraMode next);
    // The next of the player's views; a close-up stays as it is.
    void CycleView();
    // The wheel camera aimed at a world point (what the bus touched).
    void CloseUp(Vector3 point);
    std::optional<Vector3> closeUpPoint() const { return closeUp_; }
    void ResetFirstPerson();
    void OrbitAdjust();
    bool raised() const { return raised_; }
    float height() const { return raised_ ? thirdPersonHeight + kRaisedHeight - kDefaultHeight : thirdPersonHeight; }
    Vehicle* Target() const;

    void LateUpdate() override;

private:
    void PlaceThirdPerson(const Vehicle& bus);
    void PlaceFirstPerson(const Vehicle& bus);
    void PlaceTopView(const Vehicle& bus);
    float TopViewHeightFor(const Vehicle& bus) const;
    void PlaceWheelCamera(const Vehicle& bus);
    void PlaceCloseUp(const Vehicle& bus, Vector3 point);
    void LookAt(Vector3 from, Vector3 at);

    bool raised_ = false;
    std::optional<Vector3> closeUp_;
    float lead_ = 0;  // where the top view's lead is now, signed along the bus
};

}  // namespace engine
