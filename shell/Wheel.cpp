/*
 * Holds a car body up by casting a ray from the wheel each physics step. Awake derives the length
 * limits that FixedUpdate casts and clamps with, so it has to run first. Update handles only the
 * body's centre of mass and the wheel's rotation.
 */
#include "shell/Wheel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace shell {

void Wheel::Awake() {
    rb = gameObject().root().GetComponent<engine::Rigidbody>();
    // The defaults give 0.3 to 0.7. The limits are worked out once, so later changes to
    // rest_lenght or spring_travel don't move them.
    min_lenght = rest_lenght - spring_travel;
    max_lenght = rest_lenght + spring_travel;
}

void Wheel::Update() {
    if (rb && com) rb->SetCenterOfMass(com->localPosition());
    // The quaternion's components, not its angles, are read back: with small
    // components the yaw simply follows the steering angle.
    const engine::Quaternion q = transform().localRotation();
    transform().SetLocalRotation(engine::Quaternion::Euler(q.x, q.y + steerangle, q.z));
}

void Wheel::FixedUpdate() {
    engine::RaycastHit hit;
    const engine::Vector3 down = -transform().up();
    if (!engine::Physics::Raycast(transform().position(), down, hit, max_lenght + wheelradius)) return;
    last_lenght = springlenght;
    springlenght = std::clamp(hit.distance - wheelradius, min_lenght, max_lenght);
    springforce = spring_stifness * (rest_lenght - springlenght);
    // Positive while the spring shortens, so damping adds to the push in compression and takes
    // from it on rebound.
    springvelocity = (last_lenght - springlenght) / engine::Time::Get().fixedDeltaTime();
    damperforce = damping_stifness * springvelocity;
    suspenionforce = transform().up() * (springforce + damperforce);
    if (!rb) return;
    wheelvelocityls = transform().InverseTransformDirection(rb->GetPointVelocity(hit.point));
    fx = engine::Input::Get().GetAxis("Vertical") * springforce;
    rb->AddForceAtPosition(suspenionforce + transform().forward() * fx, hit.point);
}

}  // namespace shell
