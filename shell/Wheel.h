#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace shell {

// One raycast suspension wheel of the Controler car: a spring and damper
// along the wheel's down direction, pushing the car's root body at the
// ground contact, and a drive force from the "Vertical" axis. A ray that
// hits nothing leaves the spring's state as it was and applies no force.
class Wheel : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rb;
    float rest_lenght = 0.5f;
    float spring_travel = 0.2f;
    float spring_stifness = 30000;
    float damping_stifness = 4000;
    float min_lenght = 0;
    float max_lenght = 0;
    float last_lenght = 0;
    float springlenght = 0;
    float springforce = 0;
    float springvelocity = 0;
    float damperforce = 0;
    float wheelradius = 0.35f;
    engine::Vector3 suspenionforce;
    engine::Vector3 wheelvelocityls;
    float fx = 0;
    bool lf = false;
    bool rf = false;
    float steerangle = 0;
    engine::Ref<engine::Transform> com;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace shell
