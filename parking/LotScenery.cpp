/*
 * Builds a level's ground, markings and outer scenery as three separate meshes. LotHalf and
 * GrassHalf turn the ground's width `side` into the edges of the asphalt and of the checked grass,
 * and the three builders measure from those edges. They must therefore be given the same `side`,
 * or the kerb, the fence and the asphalt's edge no longer line up. Trees and buildings are
 * scattered by Noise, which hashes the level's index with a running index, so no state is kept
 * between calls and the placement repeats on every build.
 */
#include "parking/LotScenery.h"

#include <cmath>
#include <numbers>

#include "engine/render/AsphaltProp.h"
#include "engine/render/BuildingProp.h"
#include "engine/render/KerbProp.h"
#include "engine/render/LampPostProp.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TreeProp.h"
#include "engine/render/WorldPalette.h"
#include "parking/ParkingLevelBuilder.h"

namespace parking {
namespace {

using engine::AsphaltProp;
using engine::Color;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

using P = engine::WorldPalette;

// The buildings round the lot, in turn.
constexpr Color kWalls[] = {P::kShopWall, P::kOfficeWall, P::kBrickWall, P::kHouseWall};

constexpr float kLotMargin = 6;   // asphalt beyond the level's farthest box
constexpr float kFarReach = 350;  // grass to here, past the fog
// Paint lies this far above the asphalt; in the same plane the two surfaces would flicker through
// each other.
constexpr float kLift = 0.02f;
constexpr float kKerbHeight = 0.15f;
constexpr float kKerbWidth = 0.3f;
constexpr float kBaySpacing = 3;
constexpr float kBayLength = 5;
constexpr float kLineWidth = 0.15f;
constexpr float kDash = 1.5f;
constexpr float kFenceOffset = 1.5f;
constexpr float kFenceHeight = 1.1f;
constexpr float kFencePost = 3;
constexpr float kLampSpacing = 20;
constexpr float kLampHeight = 6;
constexpr float kTreeRing = 4;  // trees start this far outside the fence
constexpr float kTreeDepth = 18;
constexpr int kTrees = 44;
constexpr float kBuildingRing = 22;
constexpr int kBuildings = 10;

// A steady value in 0..1 from a level and an index.
float Noise(int level, int index) {
    // Unsigned arithmetic wraps by definition, so the products may overflow and still give the
    // same value each time. The low 16 bits divided by 65535 include both ends of the range, so
    // callers must cope with exactly 1.
    auto n = static_cast<unsigned>(level) * 2654435761u + static_cast<unsigned>(index) * 40503u + 0x9E3779B9u;
    n = (n ^ (n >> 15)) * 2246822519u;
    n = (n ^ (n >> 13)) * 3266489917u;
    return static_cast<float>((n ^ (n >> 16)) & 0xFFFF) / 65535.0f;
}

// A point on the square ring between `inner` and `inner + depth` around the lot.
Vector2 OnRing(int level, int index, float inner, float depth) {
    // The whole part of `t` picks one of the four sides and its fraction the place along that
    // side. For t = 2.25 and inner + depth = 60, `along` is 0.25 * 120 - 60 = -30 on side 2,
    // giving x = 30. Indexes are spaced by 3 so that neighbouring points share no draw.
    const float t = Noise(level, index * 3) * 4;
    const float across = inner + Noise(level, index * 3 + 1) * depth;
    const float along = (t - std::floor(t)) * 2 * (inner + depth) - (inner + depth);
    // The sides are +z, +x, -z and -x in turn. A noise value of exactly 1 makes t = 4, which
    // `default` takes in with side 3.
    switch (static_cast<int>(t)) {
        case 0: return {along, across};
        case 1: return {across, -along};
        case 2: return {-along, -across};
        default: return {-across, along};
    }
}

void Bays(MeshBuilder& b, float top, float half) {
    const float inner = half - kKerbWidth - kBayLength / 2;
    for (float along = -half + kBaySpacing * 2; along < half - kBaySpacing * 2; along += kBaySpacing) {
        for (const float side : {-1.0f, 1.0f}) {
            b.Decal({along, top, side * inner}, {kLineWidth, kBayLength}, P::kLinePaint);
            b.Decal({side * inner, top, along}, {kBayLength, kLineWidth}, P::kLinePaint);
        }
    }
}

// Draws at height `top` whatever the height of the route points, so a stretch over a platform is
// still painted on the ground.
void RouteLine(MeshBuilder& b, float top, const std::vector<RoutePoint>& route) {
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const Vector3 from = route[i].position;
        const Vector3 to = route[i + 1].position;
        const Vector3 d{to.x - from.x, 0, to.z - from.z};
        const float length = d.Length();
        // Two points at the same spot, or one above the other, have no direction, and the division
        // by `length` below would fail.
        if (length <= 0) continue;
        const float yaw = std::atan2(d.x, d.z) * 180 / std::numbers::pi_v<float>;
        // A dash covers t to t + kDash, and the next starts after a gap of the same length. A 10 m
        // stretch gets dashes at 1.5, 4.5 and 7.5 m; one of 3 m or less gets none. Each stretch
        // starts afresh, which keeps dashes off the route's corners.
        for (float t = kDash; t + kDash < length; t += 2 * kDash) {
            const Vector3 at = from + d * ((t + kDash / 2) / length);
            b.Decal({at.x, top, at.z}, {kLineWidth, kDash}, P::kYellowPaint, yaw);
        }
    }
}

void Fence(MeshBuilder& b, float half) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const bool alongX : {true, false}) {
            const Vector3 rail = alongX ? Vector3{2 * half, 0.08f, 0.06f} : Vector3{0.06f, 0.08f, 2 * half};
            const Vector3 centre = alongX ? Vector3{0, 0, side * half} : Vector3{side * half, 0, 0};
            for (const float y : {kFenceHeight * 0.45f, kFenceHeight * 0.9f})
                b.Box(centre + Vector3{0, y, 0}, rail, P::kFence);
            // Posts are counted from the -half end, so the last gap is shorter when the side is no
            // multiple of kFencePost: on an 83 m side they run from -41.5 to 39.5.
            for (float t = -half; t <= half; t += kFencePost) {
                const Vector3 post = alongX ? Vector3{t, kFenceHeight / 2, side * half}
                                            : Vector3{side * half, kFenceHeight / 2, t};
                b.Box(post, {0.1f, kFenceHeight, 0.1f}, P::kFence);
            }
        }
    }
}

void Lamps(MeshBuilder& b, float half) {
    // Starts half a spacing in from the corner, so no two sides put a lamp on the same spot.
    for (float t = -half + kLampSpacing / 2; t < half; t += kLampSpacing)
        for (const Vector2 at : {Vector2{t, half}, Vector2{t, -half}, Vector2{half, t}, Vector2{-half, t}}) {
            engine::LampPostProp::Add(b, {at.x, 0, at.y}, kLampHeight);
        }
}

}  // namespace

// For the width AddGround computes, taking off the ground margin gives back the reach of the
// level's farthest box. A reach of 32 plus kLotMargin is 38, rounded up to 40 so that the edge
// falls on a whole tile.
float LotScenery::LotHalf(float side) {
    const float reach = side / 2 - ParkingLevelBuilder::kGroundMargin + kLotMargin;
    return std::ceil(reach / kTile) * kTile;
}

// Stays at or beyond LotHalf as long as kGroundMargin is no smaller than kLotMargin; Ground's
// grass strips need that to keep their corners in order.
float LotScenery::GrassHalf(float side) { return std::ceil(side / 2 / kTile) * kTile; }

std::shared_ptr<const engine::Mesh> LotScenery::Ground(float side) {
    const float top = ParkingLevelBuilder::kGroundThickness / 2;
    const float half = LotHalf(side);
    const float grass = GrassHalf(side);
    MeshBuilder b;
    AsphaltProp::Patch(b, top, {-half, -half}, {half, half});
    // The two strips along z = ±half span the full width and the other two only fill the gap
    // between them, so no patches overlap.
    AsphaltProp::Patch(b, top, {-grass, half}, {grass, grass}, P::kGrass);
    AsphaltProp::Patch(b, top, {-grass, -grass}, {grass, -half}, P::kGrass);
    AsphaltProp::Patch(b, top, {-grass, -half}, {-half, half}, P::kGrass);
    AsphaltProp::Patch(b, top, {half, -half}, {grass, half}, P::kGrass);
    return b.Build();
}

std::shared_ptr<const engine::Mesh> LotScenery::Markings(const ParkingLevel& level, float side) {
    const float top = ParkingLevelBuilder::kGroundThickness / 2;
    const float half = LotHalf(side);
    const float grassHalf = GrassHalf(side);
    MeshBuilder b;
    // Far grass in four wide strips around the ground, out to the horizon.
    const float far = grassHalf + kFarReach;
    // With grassHalf = 60 each strip is 350 wide and centred at 235. The first two are 820 long
    // and take the corners, the others 120. They need no lift because they begin where the checked
    // grass ends.
    const float width = far - grassHalf;
    b.Decal({0, top, grassHalf + width / 2}, {2 * far, width}, P::kDistantGrass);
    b.Decal({0, top, -grassHalf - width / 2}, {2 * far, width}, P::kDistantGrass);
    b.Decal({grassHalf + width / 2, top, 0}, {width, 2 * grassHalf}, P::kDistantGrass);
    b.Decal({-grassHalf - width / 2, top, 0}, {width, 2 * grassHalf}, P::kDistantGrass);
    // The kerbs running along x are longer by one kerb width, which closes the outer corners.
    for (const float s : {-1.0f, 1.0f}) {
        engine::KerbProp::Plain(b, {0, top + kKerbHeight / 2, s * half},
                                {2 * half + kKerbWidth, kKerbHeight, kKerbWidth});
        engine::KerbProp::Plain(b, {s * half, top + kKerbHeight / 2, 0}, {kKerbWidth, kKerbHeight, 2 * half});
    }
    Bays(b, top + kLift, half);
    std::vector<RoutePoint> route = level.route;
    for (auto& point : route) point.position.y += top;
    RouteLine(b, top + kLift, route);
    return b.Build();
}

std::shared_ptr<const engine::Mesh> LotScenery::Surroundings(const ParkingLevel& level, float side) {
    const float half = LotHalf(side);
    MeshBuilder b;
    Fence(b, half + kFenceOffset);
    Lamps(b, half + kFenceOffset / 2);
    // Trees draw their places from noise indexes 0 to 130 and their sizes from 500 up, so a tree's
    // size doesn't depend on its place. Sizes run from 2.5 to 4.5.
    for (int i = 0; i < kTrees; ++i) {
        const Vector2 at = OnRing(level.index, i, half + kFenceOffset + kTreeRing, kTreeDepth);
        engine::TreeProp::Broadleaf(b, {at.x, 0, at.y}, 2.5f + 2 * Noise(level.index, i + 500), i);
    }
    // Widths and depths run from 8 to 16 m and heights from 4 to 12 m. Changing an index offset
    // here moves or resizes the buildings of every level.
    for (int i = 0; i < kBuildings; ++i) {
        const Vector2 at = OnRing(level.index, i + 1000, half + kBuildingRing, kTreeDepth);
        const Vector3 size{8 + 8 * Noise(level.index, i + 2000), 4 + 8 * Noise(level.index, i + 3000),
                           8 + 8 * Noise(level.index, i + 4000)};
        engine::BuildingProp::Add(b, {at.x, 0, at.y}, size, kWalls[static_cast<std::size_t>(i) % std::size(kWalls)],
                                  engine::BuildingProp::Roof::Flat);
    }
    return b.Build();
}

}  // namespace parking
