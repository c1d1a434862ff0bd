/*
 * Builds a street lamp from a six-sided cylinder and a box, both placed up from the foot of the
 * pole.
 */
#include "engine/render/LampPostProp.h"

#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

constexpr Vector3 kHeadSize{0.5f, 0.18f, 0.5f};
constexpr int kPoleSegments = 6;

}  // namespace

void LampPostProp::Add(MeshBuilder& b, Vector3 base, float height) {
    Pole(b, base, height);
    // The head is centred on the pole's end, so it reaches 0.09 above `height`.
    b.Box(base + Vector3{0, height, 0}, kHeadSize, WorldPalette::kLampHead);
}

void LampPostProp::Pole(MeshBuilder& b, Vector3 base, float height, float radius) {
    b.Cylinder(base + Vector3{0, height / 2, 0}, radius, height, WorldPalette::kPole, kPoleSegments);
}

}  // namespace engine
