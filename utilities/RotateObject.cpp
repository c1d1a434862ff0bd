#include "utilities/RotateObject.h"

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace utilities {
namespace {

enum Axis { kX, kY, kZ, kAxes };

// One frame's turn about one axis: every spinner of a scene usually shares
// its speed and step, so hundreds of road coins cost one Euler a frame, not
// one each. The turn is the same quaternion Rotate would build.
engine::Quaternion TurnAbout(Axis axis, engine::Vector3 euler) {
    struct Turn {
        engine::Vector3 euler;
        engine::Quaternion rotation;
    };
    static std::array<Turn, kAxes> last{};
    Turn& turn = last[axis];
    if (turn.euler != euler) turn = {euler, engine::Quaternion::Euler(euler)};
    return turn.rotation;
}

}  // namespace

void RotateObject::Update() {
    if (IsInUpdate) Spin(engine::Time::Get().deltaTime());
}

void RotateObject::FixedUpdate() {
    if (IsInFixedUpdate) Spin(engine::Time::Get().fixedDeltaTime());
}

void RotateObject::Spin(float seconds) {
    const float degrees = speed * seconds;
    engine::Quaternion rotation = transform().localRotation();
    if (Xaxis) rotation = rotation * TurnAbout(kX, {degrees, 0, 0});
    if (Yaxis) rotation = rotation * TurnAbout(kY, {0, degrees, 0});
    if (Zaxis) rotation = rotation * TurnAbout(kZ, {0, 0, degrees});
    transform().SetLocalRotation(rotation);
}

}  // namespace utilities
