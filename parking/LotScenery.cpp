/*
 * Builds three meshes for a level from flat decals, boxes, cylinders and spheres. LotHalf and
 * GrassHalf turn the ground's width into two nested half-sizes, and the layouts are derived from
 * these, so asphalt, kerb, fence and grass share the same edges. Scattered items take their place
 * and size from Noise, which hashes the level's index with an item number and keeps no state
 * between calls. Changing that hash or the item numbers therefore moves the scenery of existing
 * levels.
 */
#include "parking/LotScenery.h"

#include <cmath>
#include <numbers>

#include "engine/render/MeshBuilder.h"
#include "parking/ParkingLevelBuilder.h"

namespace parking {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

// The darker squares; the renderer lightens every other one.
constexpr Color kAsphalt{0.31f, 0.32f, 0.34f, 1};
constexpr Color kGrass{0.3f, 0.52f, 0.25f, 1};
constexpr Color kFarGrass{0.32f, 0.54f, 0.26f, 1};
constexpr Color kKerb{0.72f, 0.72f, 0.7f, 1};
constexpr Color kLine{0.95f, 0.95f, 0.92f, 1};
constexpr Color kRouteLine{0.98f, 0.85f, 0.25f, 1};
constexpr Color kTrunk{0.4f, 0.28f, 0.18f, 1};
constexpr Color kLeaves[] = {{0.18f, 0.45f, 0.2f, 1}, {0.25f, 0.52f, 0.18f, 1}, {0.15f, 0.38f, 0.22f, 1}};
constexpr Color kPole{0.35f, 0.37f, 0.4f, 1};
constexpr Color kLampHead{0.95f, 0.93f, 0.8f, 1};
constexpr Color kFence{0.55f, 0.5f, 0.42f, 1};
constexpr Color kWalls[] = {{0.85f, 0.78f, 0.65f, 1}, {0.72f, 0.75f, 0.8f, 1}, {0.8f, 0.6f, 0.5f, 1}, {0.9f, 0.88f, 0.82f, 1}};
constexpr Color kRoof{0.35f, 0.3f, 0.3f, 1};
constexpr Color kWindow{0.2f, 0.28f, 0.36f, 1};

constexpr float kLotMargin = 6;      // asphalt beyond the level's farthest box
// Fog and light are worked out at a mesh's corners: a panel this wide keeps them true.
constexpr float kPanel = 20;
constexpr float kFarReach = 350;     // grass to here, past the fog
// Painted lines float this far above the ground's top face, as two surfaces at the same depth
// would flicker.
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
constexpr float kTreeRing = 4;       // trees start this far outside the fence
constexpr float kTreeDepth = 18;
constexpr int kTrees = 44;
constexpr float kBuildingRing = 22;
constexpr int kBuildings = 10;

// A steady value in 0..1 from a level and an index.
float Noise(int level, int index) {
    auto n = static_cast<unsigned>(level) * 2654435761u + static_cast<unsigned>(index) * 40503u + 0x9E3779B9u;
    n = (n ^ (n >> 15)) * 2246822519u;
    n = (n ^ (n >> 13)) * 3266489917u;
    return static_cast<float>((n ^ (n >> 16)) & 0xFFFF) / 65535.0f;
}

// A point on the square ring between `inner` and `inner + depth` around the lot.
Vector2 OnRing(int level, int index, float inner, float depth) {
    const float t = Noise(level, index * 3) * 4;
    const float across = inner + Noise(level, index * 3 + 1) * depth;
    const float along = (t - std::floor(t)) * 2 * (inner + depth) - (inner + depth);
    switch (static_cast<int>(t)) {
        case 0: return {along, across};
        case 1: return {across, -along};
        case 2: return {-along, -across};
        default: return {-across, along};
    }
}

// The rectangle from `low` to `high` (x, z) in panels of at most kPanel.
void Panels(MeshBuilder& b, float top, Vector2 low, Vector2 high, Color color) {
    for (float x = low.x; x < high.x; x += kPanel)
        for (float z = low.y; z < high.y; z += kPanel) {
            // The last panel is cut to fit: a width of 45 becomes 20, 20 and 5.
            const Vector2 size{std::min(kPanel, high.x - x), std::min(kPanel, high.y - z)};
            b.Decal({x + size.x / 2, top, z + size.y / 2}, size, color);
        }
}

// The lines begin at the kerb's inner face and run 5 m inwards. They stay two spacings, 6 m, clear
// of the corners, more than the 5.3 m the adjoining side's lines reach in, so the two sets never
// cross. For half = 30 they stand from -24 to 21.
void Bays(MeshBuilder& b, float top, float half) {
    const float inner = half - kKerbWidth - kBayLength / 2;
    for (float along = -half + kBaySpacing * 2; along < half - kBaySpacing * 2; along += kBaySpacing) {
        for (const float side : {-1.0f, 1.0f}) {
            b.Decal({along, top, side * inner}, {kLineWidth, kBayLength}, kLine);
            b.Decal({side * inner, top, along}, {kBayLength, kLineWidth}, kLine);
        }
    }
}

void RouteLine(MeshBuilder& b, float top, const std::vector<RoutePoint>& route) {
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const Vector3 from = route[i].position;
        const Vector3 to = route[i + 1].position;
        const Vector3 d{to.x - from.x, 0, to.z - from.z};
        const float length = d.Length();
        // Two points at the same place on the ground have no direction, and dividing by their
        // distance would fail.
        if (length <= 0) continue;
        const float yaw = std::atan2(d.x, d.z) * 180 / std::numbers::pi_v<float>;
        // Each stretch opens with a gap, then dashes and gaps of 1.5 m alternate. A 10 m stretch
        // gets dashes starting at 1.5, 4.5 and 7.5; one of 3 m or less gets none.
        for (float t = kDash; t + kDash < length; t += 2 * kDash) {
            const Vector3 at = from + d * ((t + kDash / 2) / length);
            b.Decal({at.x, top, at.z}, {kLineWidth, kDash}, kRouteLine, yaw);
        }
    }
}

void Tree(MeshBuilder& b, Vector2 at, float size, Color leaves) {
    // The trunk's centre is at half its height, so it stands on y = 0: size 2.5 gives a 3 m trunk
    // centred at 1.5.
    b.Cylinder({at.x, size * 0.6f, at.y}, size * 0.12f, size * 1.2f, kTrunk, 6);
    b.Sphere({at.x, size * 1.6f, at.y}, size * 0.75f, leaves, 4, 8);
}

void Building(MeshBuilder& b, Vector2 at, Vector3 size, Color wall) {
    b.Box({at.x, size.y / 2, at.y}, size, wall);
    b.Box({at.x, size.y + 0.15f, at.y}, {size.x + 0.3f, 0.3f, size.z + 0.3f}, kRoof);
    // One row of windows for each full 3 m of height, and at least one: a wall of 11 m gets rows
    // at 1.6, 4.6 and 7.6.
    const int floors = std::max(1, static_cast<int>(size.y / 3));
    for (int f = 0; f < floors; ++f) {
        const float y = 1.6f + 3 * static_cast<float>(f);
        // Each row is two boxes passing right through the building and standing 2 cm out of
        // opposite walls, which shows windows on all four sides.
        b.Box({at.x, y, at.y}, {size.x + 0.04f, 1.1f, size.z * 0.8f}, kWindow);
        b.Box({at.x, y, at.y}, {size.x * 0.8f, 1.1f, size.z + 0.04f}, kWindow);
    }
}

void Fence(MeshBuilder& b, float half) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const bool alongX : {true, false}) {
            const Vector3 rail = alongX ? Vector3{2 * half, 0.08f, 0.06f} : Vector3{0.06f, 0.08f, 2 * half};
            const Vector3 centre = alongX ? Vector3{0, 0, side * half} : Vector3{side * half, 0, 0};
            for (const float y : {kFenceHeight * 0.45f, kFenceHeight * 0.9f}) b.Box(centre + Vector3{0, y, 0}, rail, kFence);
            for (float t = -half; t <= half; t += kFencePost) {
                const Vector3 post = alongX ? Vector3{t, kFenceHeight / 2, side * half} : Vector3{side * half, kFenceHeight / 2, t};
                b.Box(post, {0.1f, kFenceHeight, 0.1f}, kFence);
            }
        }
    }
}

void Lamps(MeshBuilder& b, float half) {
    // Starts half a spacing from the corner, so no two sides place a lamp at the same corner. For
    // half = 30.75 the lamps stand at -20.75, -0.75 and 19.25.
    for (float t = -half + kLampSpacing / 2; t < half; t += kLampSpacing)
        for (const Vector2 at : {Vector2{t, half}, Vector2{t, -half}, Vector2{half, t}, Vector2{-half, t}}) {
            b.Cylinder({at.x, kLampHeight / 2, at.y}, 0.08f, kLampHeight, kPole, 6);
            // Scaling the position pulls the head towards the lot's middle, about 0.46 m at a
            // distance of 30.75, so it hangs over the lot side of its pole.
            b.Box({at.x * 0.985f, kLampHeight, at.y * 0.985f}, {0.5f, 0.15f, 0.5f}, kLampHead);
        }
}

}  // namespace

// Undoes the sum in ParkingLevelBuilder::AddGround to get back the farthest reach of the level,
// then adds the asphalt margin. A reach of 22 gives 28, rounded up to 30 so that the edge falls on
// a tile line. The two formulas must change together.
float LotScenery::LotHalf(float side) {
    const float reach = side / 2 - ParkingLevelBuilder::kGroundMargin + kLotMargin;
    return std::ceil(reach / kTile) * kTile;
}

float LotScenery::GrassHalf(float side) { return std::ceil(side / 2 / kTile) * kTile; }

std::shared_ptr<const engine::Mesh> LotScenery::Ground(float side) {
    const float top = ParkingLevelBuilder::kGroundThickness / 2;
    const float half = LotHalf(side);
    const float grass = GrassHalf(side);
    MeshBuilder b;
    Panels(b, top, {-half, -half}, {half, half}, kAsphalt);
    // Two strips span the full width and two fill in beside the asphalt, so no panels lie on top
    // of each other.
    Panels(b, top, {-grass, half}, {grass, grass}, kGrass);
    Panels(b, top, {-grass, -grass}, {grass, -half}, kGrass);
    Panels(b, top, {-grass, -half}, {-half, half}, kGrass);
    Panels(b, top, {half, -half}, {grass, half}, kGrass);
    return b.Build();
}

std::shared_ptr<const engine::Mesh> LotScenery::Markings(const ParkingLevel& level, float side) {
    const float top = ParkingLevelBuilder::kGroundThickness / 2;
    const float half = LotHalf(side);
    const float grassHalf = GrassHalf(side);
    MeshBuilder b;
    // Far grass in four wide strips around the ground, out to the horizon.
    const float far = grassHalf + kFarReach;
    const float width = far - grassHalf;
    b.Decal({0, top, grassHalf + width / 2}, {2 * far, width}, kFarGrass);
    b.Decal({0, top, -grassHalf - width / 2}, {2 * far, width}, kFarGrass);
    b.Decal({grassHalf + width / 2, top, 0}, {width, 2 * grassHalf}, kFarGrass);
    b.Decal({-grassHalf - width / 2, top, 0}, {width, 2 * grassHalf}, kFarGrass);
    for (const float s : {-1.0f, 1.0f}) {
        // The kerbs along x run half a kerb width past the lot's edge at both ends, which closes
        // the outer corners.
        b.Box({0, top + kKerbHeight / 2, s * half}, {2 * half + kKerbWidth, kKerbHeight, kKerbWidth}, kKerb);
        b.Box({s * half, top + kKerbHeight / 2, 0}, {kKerbWidth, kKerbHeight, 2 * half}, kKerb);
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
    // Halfway between the lot's edge and the fence, so the poles stand clear of both the kerb and
    // the rails.
    Lamps(b, half + kFenceOffset / 2);
    for (int i = 0; i < kTrees; ++i) {
        const Vector2 at = OnRing(level.index, i, half + kFenceOffset + kTreeRing, kTreeDepth);
        Tree(b, at, 2.5f + 2 * Noise(level.index, i + 500), kLeaves[static_cast<std::size_t>(i) % std::size(kLeaves)]);
    }
    for (int i = 0; i < kBuildings; ++i) {
        // The shifted item number gives buildings other spots than the trees. Even the widest, 16
        // m, set at the ring's inner edge keeps its near wall 14 m outside the lot, well beyond
        // the fence.
        const Vector2 at = OnRing(level.index, i + 1000, half + kBuildingRing, kTreeDepth);
        const Vector3 size{8 + 8 * Noise(level.index, i + 2000), 4 + 8 * Noise(level.index, i + 3000),
                           8 + 8 * Noise(level.index, i + 4000)};
        Building(b, at, size, kWalls[static_cast<std::size_t>(i) % std::size(kWalls)]);
    }
    return b.Build();
}

}  // namespace parking
