#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace menu {

// How a garage bus comes on: each time it is shown it rolls forward onto the
// turning platform, wheels turning, to where it stands; when it reaches the
// middle, the platform's gate moves the garage's buses to their second state
// (animator "state" 1), on which this bus settles on its springs: it dips
// and rocks nose down and back.
class PlatformArrival : public engine::Component {
public:
    static constexpr const char* kRollClip = "Roll";
    static constexpr const char* kSettleClip = "Settle";
    static constexpr float kRollDistance = 8;  // metres behind where it stands
    static constexpr float kRollSeconds = 0.6f;
    static constexpr float kSettleSeconds = 0.5f;
    // Edge of the box at the bus's middle that the platform's gate sees.
    static constexpr float kSensorSize = 0.5f;
    static constexpr float kSensorHeight = 1;

    // Where the bus stands on the platform (its position when equipped).
    engine::Vector3 rest;

    // Gives a model built by BusModel its animator with both clips, a sensor
    // the gate sees (tagged "Player", moved by its transform) and the arrival.
    static PlatformArrival& Equip(engine::GameObject& model, float wheelRadius);

    void OnEnable() override;
};

}  // namespace menu
