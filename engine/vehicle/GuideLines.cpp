#include "engine/vehicle/GuideLines.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/Vehicle.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;
// Below this the wheels run straight: a turning circle kilometres wide.
constexpr float kStraightDegrees = 0.05f;

struct Axles {
    float front = 0;
    float rear = 0;      // the mean of every rear axle: where a bus turns about
    float rearmost = 0;  // the last axle, whose wheels lead in reverse
};

Axles AxlesOf(const Vehicle& bus) {
    Axles axles;
    int fronts = 0;
    int rears = 0;
    for (int i = 0; i < bus.wheelCount(); ++i) {
        const float z = bus.wheelLocalPosition(i).z;
        if (bus.wheelIsFront(i)) {
            axles.front += z;
            ++fronts;
        } else {
            axles.rear += z;
            axles.rearmost = rears == 0 ? z : std::min(axles.rearmost, z);
            ++rears;
        }
    }
    if (fronts > 0) axles.front /= static_cast<float>(fronts);
    if (rears > 0) axles.rear /= static_cast<float>(rears);
    return axles;
}

}  // namespace

// The angle of one wheel midway between the front pair that turns the bus
// about the same centre: the front wheels' cotangents average to its own.
float GuideLines::SteerOf(const Vehicle& bus) {
    float cotangents = 0;
    int fronts = 0;
    for (int i = 0; i < bus.wheelCount(); ++i) {
        if (!bus.wheelIsFront(i)) continue;
        const float angle = bus.wheelSteerAngle(i);
        if (std::abs(angle) < kStraightDegrees) return 0;
        cotangents += 1 / std::tan(angle * kDegToRad);
        ++fronts;
    }
    if (fronts == 0) return 0;
    return std::atan(static_cast<float>(fronts) / cotangents) * kRadToDeg;
}

std::vector<Vector3> GuideLines::WheelPath(const Vehicle& bus, int wheel, float steerDegrees, float distance) {
    const Axles axles = AxlesOf(bus);
    Vector3 start = bus.wheelLocalPosition(wheel);
    start.y = kLift;
    std::vector<Vector3> path;
    path.reserve(kSegments + 1);
    const bool straight = std::abs(steerDegrees) < kStraightDegrees;
    // The turning centre lies level with the rear axle, to the side the wheels point.
    const float radius = straight ? 0 : (axles.front - axles.rear) / std::tan(steerDegrees * kDegToRad);
    const Vector3 centre{radius, kLift, axles.rear};
    for (int i = 0; i <= kSegments; ++i) {
        const float travelled = distance * static_cast<float>(i) / kSegments;
        if (straight) {
            path.push_back(start + Vector3::forward() * travelled);
            continue;
        }
        const float turn = travelled / radius * kRadToDeg;
        path.push_back(centre + Quaternion::Euler(0, turn, 0) * (start - centre));
    }
    return path;
}

std::shared_ptr<const Mesh> GuideLines::LinesFor(const Vehicle& bus, int direction, float steerDegrees) {
    const int step = static_cast<int>(std::lround(steerDegrees / kAngleStep));
    const int key = step * 2 + (direction < 0 ? 1 : 0);
    if (const auto found = built_.find(key); found != built_.end()) return found->second;
    const float angle = static_cast<float>(step) * kAngleStep;
    const Axles axles = AxlesOf(bus);
    MeshBuilder lines;
    for (int i = 0; i < bus.wheelCount(); ++i) {
        const bool leads = direction < 0 ? !bus.wheelIsFront(i) && bus.wheelLocalPosition(i).z == axles.rearmost
                                         : bus.wheelIsFront(i);
        if (leads) lines.Ribbon(WheelPath(bus, i, angle, direction < 0 ? -length : length), kLineWidth, Color::white());
    }
    return built_[key] = lines.Build();
}

void GuideLines::LateUpdate() {
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    const GameObject* parent = gameObject().parent();
    const auto* bus = parent ? parent->GetComponent<Vehicle>() : nullptr;
    if (!renderer || !bus) return;
    renderer->SetEnabled(shown);
    if (!shown) return;
    renderer->material.color = color;
    renderer->shape = LinesFor(*bus, bus->direction(), SteerOf(*bus));
    transform().SetLocalPosition({0, GroundOf(*bus), 0});
}

// The springs hold the body above or below its rest height: the lines lie
// where the tyres meet the ground.
float GuideLines::GroundOf(const Vehicle& bus) {
    const GameObject* wheel = bus.wheelCount() > 0 ? bus.wheelObject(0) : nullptr;
    if (!wheel) return 0;
    return bus.transform().InverseTransformPoint(wheel->transform().position()).y - bus.model().wheelRadius;
}

}  // namespace engine
