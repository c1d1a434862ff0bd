/*
 * Turns collisions and the bus's own pose into a failed level. Both callbacks end in Fail, which
 * hands the reason to the shared Gameplay controller, or drops it outside driving mode or once the
 * level is finished.
 */
#include "driving/DrivingFailRule.h"

#include <string>

#include "driving/Gameplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "menu/MenuManager.h"

namespace driving {
namespace {

constexpr float kKmhPerMetrePerSecond = 3.6f;

}  // namespace

void DrivingFailRule::Fail(const char* reason) {
    auto* controller = Gameplay::instance.get();
    if (!controller || !menu::MenuManager::DrivingMode || controller->finished()) return;
    controller->FailWith(reason);
}

void DrivingFailRule::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag != kBuildingTag && tag != kCarTag) return;
    // The limit of 15 km/h is about 4.17 m/s of relative speed, so a car closing on a standing bus
    // counts too.
    if (collision.relativeVelocity.Length() * kKmhPerMetrePerSecond < kCrashKmh) return;
    Fail(tag == kCarTag ? kCarCrashReason : kCrashReason);
}

void DrivingFailRule::Update() {
    const engine::Vector3 at = transform().position();
    if (at.x < boundsMin.x || at.x > boundsMax.x || at.z < boundsMin.z || at.z > boundsMax.z) {
        Fail(kLeftReason);
        return;
    }
    // The up vector's y is the cosine of the tilt, so below 0.3 means leaning more than about 72.5
    // degrees. One frame back above that restarts the count.
    overturned_ = transform().up().y < kUprightCosine ? overturned_ + engine::Time::Get().deltaTime() : 0;
    if (overturned_ >= kOverturnedSeconds) Fail(kOverturnedReason);
}

}  // namespace driving
