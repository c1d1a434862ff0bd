/*
 * Takes the dot product of the bus's and the zone's forward directions, leaving out height.
 */
#include "driving/ApproachHeading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/Vehicle.h"

namespace driving {

bool ApproachHeading::BusRunsAlong(const engine::Transform& zone) {
    const auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return true;
    const engine::Vector3 busWay = bus->transform().rotation() * engine::Vector3::forward();
    const engine::Vector3 zoneWay = zone.rotation() * engine::Vector3::forward();
    // On level ground 0.5 means less than 60 degrees apart.
    return busWay.x * zoneWay.x + busWay.z * zoneWay.z > kAlong;
}

}  // namespace driving
