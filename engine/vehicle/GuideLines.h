#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

class Vehicle;

// Lines on the ground where the bus's wheels will run at the steering angle
// the front wheels have now: ahead of the front wheels in a forward gear,
// behind the rearmost wheels in reverse. On an object under the bus, beside a
// MeshRenderer it hands the lines to; `shown` switches them off. The bus is
// taken to turn about its rear axle, as a bus does at parking speed.
class GuideLines : public Component {
public:
    static constexpr float kDefaultLength = 10;  // metres along the bus's path
    static constexpr float kLineWidth = 0.3f;    // metres
    static constexpr float kLift = 0.06f;        // above the ground the wheels stand on
    static constexpr int kSegments = 20;
    static constexpr float kAngleStep = 0.5f;  // degrees: one set of lines per step of the wheels

    bool shown = true;
    float length = kDefaultLength;
    Color color{1, 0.85f, 0.15f, 0.8f};

    // Where `wheel` goes, local to the bus, when the bus travels `distance`
    // metres (negative: backwards) with its front wheels at `steerDegrees`
    // (positive right); kSegments + 1 points from the wheel's own place.
    static std::vector<Vector3> WheelPath(const Vehicle& bus, int wheel, float steerDegrees, float distance);
    // The front wheels' mean angle now, degrees, positive right.
    static float SteerOf(const Vehicle& bus);

    void LateUpdate() override;

private:
    static float GroundOf(const Vehicle& bus);
    std::shared_ptr<const Mesh> LinesFor(const Vehicle& bus, int direction, float steerDegrees);

    // One set of lines per direction and step of the wheels: shared, so the
    // renderer uploads each only once.
    std::map<int, std::shared_ptr<const Mesh>> built_;
};

}  // namespace engine
