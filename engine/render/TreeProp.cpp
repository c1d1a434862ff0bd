/*
 * Builds each tree from two overlapping solids, a six-sided trunk and a crown of leaves, with
 * heights measured up from the base. A broadleaf scales as a whole, while a conifer keeps a fixed
 * trunk radius whatever its height.
 */
#include "engine/render/TreeProp.h"

#include <iterator>

#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

// A broadleaf's parts as shares of its size.
constexpr float kBroadTrunkRadius = 0.12f;
constexpr float kBroadTrunkHeight = 1.2f;
constexpr float kCrownHeight = 1.6f;
constexpr float kCrownRadius = 0.75f;
// A conifer's trunk, of its height; the cone starts a little below the trunk's top.
constexpr float kConiferTrunkShare = 0.35f;
constexpr float kConeFromShare = 0.8f;
constexpr int kTrunkSegments = 6;

Color Leaves(int shade) {
    const auto count = static_cast<int>(std::size(WorldPalette::kLeaves));
    // The second modulo keeps negative shades in range: with three greens, -1 gives -1, then 2,
    // the last one.
    return WorldPalette::kLeaves[static_cast<std::size_t>(((shade % count) + count) % count)];
}

}  // namespace

void TreeProp::Broadleaf(MeshBuilder& b, Vector3 base, float size, int shade) {
    const float trunk = size * kBroadTrunkHeight;
    b.Cylinder(base + Vector3{0, trunk / 2, 0}, size * kBroadTrunkRadius, trunk, WorldPalette::kTrunk, kTrunkSegments);
    // The crown reaches from 0.85 to 2.35 sizes, so it hides the trunk's top at 1.2.
    b.Sphere(base + Vector3{0, size * kCrownHeight, 0}, size * kCrownRadius, Leaves(shade), 4, 8);
}

void TreeProp::Conifer(MeshBuilder& b, Vector3 base, float height, float width, int shade) {
    const float trunk = height * kConiferTrunkShare;
    // For a height of 10 the trunk ends at 3.5 and the cone runs from 2.8 up to 10, leaving no gap
    // between them.
    const float coneFrom = trunk * kConeFromShare;
    b.Cylinder(base + Vector3{0, trunk / 2, 0}, kTrunkRadius, trunk, WorldPalette::kTrunk, kTrunkSegments);
    b.Cone(base + Vector3{0, coneFrom, 0}, width / 2, 0, height - coneFrom, Leaves(shade), 8);
}

}  // namespace engine
