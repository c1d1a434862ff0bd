#pragma once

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
//   TopView      straight down, north up, turned by topViewAngle about the
//                vertical (tweens animate it);
//   WheelCamera  beside the front left wheel, looking at it.
// OrbitAdjust toggles the third-person view between the normal height and a
// raised one that shows more of the road ahead. Distances in metres.
class FollowCamera : public Component {
public:
    static constexpr float kDefaultDistance = 14;
    static constexpr float kDefaultHeight = 5;
    static constexpr float kRaisedHeight = 10;
    static constexpr float kDefaultTopViewHeight = 40;
    static constexpr float kLookHeight = 1.5f;
    static constexpr float kLookAhead = 8;
    static constexpr float kWheelViewDistance = 2;

    CameraMode mode = CameraMode::ThirdPerson;
    // Empty: the active player's bus.
    Ref<Vehicle> target;
    float topViewAngle = 0;  // degrees
    float orbitX = 0;        // degrees
    float orbitY = 0;        // degrees
    float distance = kDefaultDistance;
    float topViewHeight = kDefaultTopViewHeight;

    void SetMode(CameraMode next);
    void ResetFirstPerson();
    void OrbitAdjust();
    bool raised() const { return raised_; }
    float height() const { return raised_ ? kRaisedHeight : kDefaultHeight; }
    Vehicle* Target() const;

    void LateUpdate() override;

private:
    void PlaceThirdPerson(const Vehicle& bus);
    void PlaceFirstPerson(const Vehicle& bus);
    void PlaceTopView(const Vehicle& bus);
    void PlaceWheelCamera(const Vehicle& bus);
    void LookAt(Vector3 from, Vector3 at);

    bool raised_ = false;
};

}  // namespace engine
