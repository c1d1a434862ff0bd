/*
 * Assembles a shelter from boxes and two poles appended to the caller's builder. The heading
 * becomes one rotation, which both turns the boxes and gives the two ground directions used to
 * offset their centres, so the parts stay aligned at any heading.
 */
#include "engine/render/ShelterProp.h"

#include "engine/core/Quaternion.h"
#include "engine/render/LampPostProp.h"
#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

constexpr float kRoofThickness = 0.1f;
constexpr float kGlassThickness = 0.06f;
constexpr float kBenchHeight = 0.45f;
constexpr float kBenchDepth = 0.5f;
constexpr float kBenchThickness = 0.1f;
constexpr float kBenchFromRoad = 0.5f;  // from the middle, towards the back
constexpr float kBenchShare = 0.8f;     // of the width

}  // namespace

void ShelterProp::Add(MeshBuilder& b, Vector3 floor, float heading) {
    // Its own x runs away from the road, its z along it.
    const Quaternion turn = Quaternion::Euler(0, heading, 0);
    const Vector3 away = turn * Vector3::right();
    const Vector3 along = turn * Vector3::forward();
    // Box takes a centre, so the roof straddles kHeight, from 2.55 to 2.65 m above the floor.
    b.Box(floor + Vector3{0, kHeight, 0}, {kDepth, kRoofThickness, kWidth}, WorldPalette::kPole, turn);
    b.Box(floor + away * (kDepth / 2) + Vector3{0, kHeight / 2, 0}, {kGlassThickness, kHeight, kWidth},
          WorldPalette::kShelterGlass, turn);
    for (const float end : {-1.0f, 1.0f}) LampPostProp::Pole(b, floor + along * (end * kWidth / 2), kHeight);
    // The bench spans 0.25 to 0.75 m from the middle, which leaves it clear of the glass, whose
    // inner face is at 0.87 m.
    b.Box(floor + away * kBenchFromRoad + Vector3{0, kBenchHeight, 0},
          {kBenchDepth, kBenchThickness, kWidth * kBenchShare}, WorldPalette::kWood, turn);
}

}  // namespace engine
