#include "engine/vehicle/CarModel.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

using P = WorldPalette;

// Shares of the car's size that give each shape its outline.
struct Proportions {
    float bodyHeight;  // the lower body, of the height
    float cabinStart;  // where the glass house begins, of the length from the front
    float cabinEnd;    // and ends
    float cabinInset;  // narrowing of the glass house, of the width
};

constexpr Proportions kProportions[] = {
    {0.55f, 0.30f, 0.92f, 0.10f},  // hatchback: long roof to the tail
    {0.52f, 0.32f, 0.78f, 0.10f},  // saloon: a boot behind the cabin
    {0.62f, 0.18f, 0.98f, 0.04f},  // van: tall box from the bonnet back
};

constexpr float kWheelRadiusShare = 0.2f;  // of the height
constexpr float kWheelWidthShare = 0.12f;  // of the width
constexpr float kAxleShare = 0.34f;        // of the length, from the middle
constexpr float kClearanceShare = 0.12f;   // of the height
constexpr float kBumperDepth = 0.04f;      // of the length
constexpr float kLampShare = 0.18f;        // of the width
constexpr float kCornerShare = 0.12f;      // of the width
constexpr float kRoofShare = 0.08f;        // of the height, the roof over the glass
constexpr float kBumperWidthShare = 0.96f;
constexpr float kBumperRise = 0.25f;        // bumper centre, of the lower body's height
constexpr float kBumperHeightShare = 0.3f;  // of the lower body's height
constexpr float kLampDrop = 0.25f;          // lamp centre below the body's top, of the lower body's height
constexpr float kLampHeightShare = 0.2f;    // of the lower body's height
constexpr float kLampInset = 0.04f;         // of the width, from the side
constexpr float kWheelProud = 0.01f;        // metres the tyre stands out of the body
constexpr int kWheelSegments = 10;

}  // namespace

std::shared_ptr<const Mesh> CarModel::Build(Shape shape, Vector3 size, Color paint) {
    const Proportions& p = kProportions[static_cast<int>(shape)];
    const float halfLength = size.z / 2;
    const float clearance = size.y * kClearanceShare;
    const float bodyTop = size.y * p.bodyHeight;
    MeshBuilder builder;
    builder.RoundedBox({0, (clearance + bodyTop) / 2, 0}, {size.x, bodyTop - clearance, size.z}, size.x * kCornerShare,
                       paint);
    const float cabinFront = halfLength - size.z * p.cabinStart;
    const float cabinBack = halfLength - size.z * p.cabinEnd;
    const float cabinWidth = size.x * (1 - p.cabinInset);
    // Glass all round, with the roof in paint above it.
    const float roof = size.y * kRoofShare;
    builder.Box({0, (bodyTop + size.y - roof) / 2, (cabinFront + cabinBack) / 2},
                {cabinWidth, size.y - roof - bodyTop, cabinFront - cabinBack}, P::kVehicleGlass);
    builder.Box({0, size.y - roof / 2, (cabinFront + cabinBack) / 2}, {cabinWidth, roof, cabinFront - cabinBack},
                paint);
    const float lower = bodyTop - clearance;
    const float bumper = size.z * kBumperDepth;
    for (const float end : {1.0f, -1.0f}) {
        builder.Box({0, clearance + lower * kBumperRise, end * (halfLength + bumper / 2)},
                    {size.x * kBumperWidthShare, lower * kBumperHeightShare, bumper}, P::kBumper);
        const Color lamp = end > 0 ? P::kHeadlamp : P::kTailLamp;
        for (const float side : {1.0f, -1.0f})
            builder.Box({side * size.x * (0.5f - kLampShare / 2 - kLampInset), bodyTop - lower * kLampDrop,
                         end * (halfLength + bumper / 4)},
                        {size.x * kLampShare, lower * kLampHeightShare, bumper / 2}, lamp);
    }
    const float wheelRadius = size.y * kWheelRadiusShare;
    const Quaternion axle = Quaternion::AngleAxis(90, Vector3::forward());
    for (const float along : {kAxleShare, -kAxleShare})
        for (const float side : {1.0f, -1.0f})
            builder.Cylinder(
                {side * (size.x / 2 - size.x * kWheelWidthShare / 2 + kWheelProud), wheelRadius, along * size.z},
                wheelRadius, size.x * kWheelWidthShare, P::kTyre, kWheelSegments, axle);
    return builder.Build();
}

}  // namespace engine
