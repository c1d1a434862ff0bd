/*
 * Builds the puzzle's models from boxes, cylinders and flat patches, and keeps each finished mesh
 * for the rest of the run. Every public method that returns a mesh composes a text key and hands
 * Cached a builder, which runs only if no mesh is stored under that key. Whatever changes a
 * model's shape or colour must therefore be part of its key. Flat surfaces are stacked in thin
 * layers above y = 0 to keep them from flickering through each other.
 */
#include "puzzle/PuzzleMeshes.h"

#include <array>
#include <map>

#include "engine/core/Color.h"
#include "engine/render/AsphaltProp.h"
#include "engine/render/BarrierProp.h"
#include "engine/render/ConeProp.h"
#include "engine/render/KerbProp.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TreeProp.h"
#include "engine/render/WorldPalette.h"
#include "puzzle/LotGeometry.h"

namespace puzzle {
namespace {

using engine::Color;
using engine::MeshBuilder;
using G = LotGeometry;

// Vehicle takes the paint number as the place in this list, so reordering the entries changes the
// colour each number stands for.
constexpr std::array<Color, PuzzleMeshes::kPaintCount> kPaints{{
    {0.90f, 0.22f, 0.20f, 1},
    {0.20f, 0.50f, 0.92f, 1},
    {0.98f, 0.78f, 0.16f, 1},
    {0.25f, 0.72f, 0.35f, 1},
    {0.62f, 0.32f, 0.82f, 1},
    {0.98f, 0.55f, 0.18f, 1},
}};
using P = engine::WorldPalette;

constexpr float kCarHeight = 1.2f;
constexpr float kVanHeight = 1.7f;
constexpr float kBusHeight = 2.2f;
constexpr float kCorner = 0.3f;
constexpr float kWheelRadius = 0.32f;
constexpr float kWheelWidth = 0.22f;
constexpr float kLine = 0.12f;
// Height step between flat surfaces: grass lies at 0, asphalt and road at 0.01, painted lines at
// 0.02.
constexpr float kLayer = 0.01f;
constexpr float kVergeMargin = 14;
constexpr float kVergeDepth = 2;
constexpr float kTreeSpacing = 6;
constexpr float kTreeOffset = 9;
constexpr float kTreeHeight = 3.7f;
constexpr float kTreeWidth = 2.6f;

std::map<std::string, std::shared_ptr<const engine::Mesh>>& Cache() {
    static std::map<std::string, std::shared_ptr<const engine::Mesh>> meshes;
    return meshes;
}

// The lookup makes an empty slot for a new key and make fills it; if make throws or returns null,
// the slot stays empty and the next call tries again. Map entries do not move, so the reference
// stays valid even if make stores other meshes.
template <class Make>
std::shared_ptr<const engine::Mesh> Cached(const std::string& key, Make make) {
    auto& slot = Cache()[key];
    if (!slot) slot = make();
    return slot;
}

// Spreads the axles evenly along the vehicle. A length of 4 gives a span of 3.06, so two axles
// stand at -1.53 and 1.53 and a third would stand at 0; the tyres then stop 0.15 short of each
// end. At least two axles are needed, as the spacing divides by axles - 1.
void Wheels(MeshBuilder& b, float length, float width, int axles) {
    const float span = length - 2 * kWheelRadius - kCorner;
    const auto side = engine::Quaternion::Euler(0, 0, 90);
    for (int a = 0; a < axles; ++a) {
        const float z = -span / 2 + span * static_cast<float>(a) / static_cast<float>(axles - 1);
        for (const float x : {-width / 2, width / 2})
            b.Cylinder({x, kWheelRadius, z}, kWheelRadius, kWheelWidth, P::kTyre, 8, side);
    }
}

// A body, a cabin of glass and a roof; longer vehicles have glass the whole way.
std::shared_ptr<const engine::Mesh> BuildVehicle(const std::string& kind, Color paint) {
    const float length = G::CarLength(kind);
    const float width = G::CarWidth();
    const float height = PuzzleMeshes::Height(kind);
    // Wheel radius, body and cabin add up to the full height: for a car 0.32 + 0.66 + 0.22 = 1.2.
    // With this share, a kind lower than about 0.71 would have no room for a cabin.
    const float body = height * 0.55f;
    MeshBuilder b;
    b.RoundedBox({0, kWheelRadius + body / 2, 0}, {width, body, length}, kCorner, paint);
    const float cabinLength = kind == "car" ? length * 0.5f : length * 0.85f;
    const float cabinZ = kind == "car" ? -length * 0.05f : -length * 0.04f;
    const float cabinHeight = height - body - kWheelRadius;
    b.RoundedBox({0, kWheelRadius + body + cabinHeight / 2, cabinZ}, {width * 0.92f, cabinHeight, cabinLength}, kCorner,
                 P::kVehicleGlass);
    // The plate rests on top of the glass, so the model ends 0.02 above Height(kind).
    b.Box({0, height + kLayer, cabinZ}, {width * 0.86f, 2 * kLayer, cabinLength * 0.9f}, paint);
    // Headlamps show which way the vehicle faces.
    for (const float x : {-width * 0.32f, width * 0.32f})
        b.Box({x, kWheelRadius + body * 0.6f, length / 2}, {0.3f, 0.14f, 0.04f}, P::kHeadlamp);
    Wheels(b, length, width, kind == "bus" ? 3 : 2);
    return b.Build();
}

void Rectangle(MeshBuilder& b, float xMin, float xMax, float zMin, float zMax, float y, Color color) {
    engine::AsphaltProp::Patch(b, y, {xMin, zMin}, {xMax, zMax}, color);
}

void BayLines(MeshBuilder& b, const G& g) {
    const float y = 2 * kLayer;
    for (int c = 0; c <= g.columns; ++c) {
        const float x = static_cast<float>(c) * G::kCell - g.halfWidth();
        b.Decal({x, y, 0}, {kLine, 2 * g.halfDepth()}, P::kLinePaint);
    }
    for (int r = 0; r <= g.rows; ++r) {
        const float z = static_cast<float>(r) * G::kCell - g.halfDepth();
        b.Decal({0, y, z}, {2 * g.halfWidth(), kLine}, P::kLinePaint);
    }
}

void Road(MeshBuilder& b, const G& g) {
    const float w = g.halfWidth();
    const float d = g.halfDepth();
    const float out = G::kRoadWidth;
    // The north and south strips take the corners and the side strips only fill the gap between
    // them, so these four pieces never overlap at one height.
    Rectangle(b, -w - out, w + out, d, d + out, kLayer, P::kRoad);
    Rectangle(b, -w - out, w + out, -d - out, -d, kLayer, P::kRoad);
    Rectangle(b, -w - out, -w, -d, d, kLayer, P::kRoad);
    Rectangle(b, w, w + out, -d, d, kLayer, P::kRoad);
    // The exit north from the north-west corner, its end marked green.
    const float x = -w - G::kRoadLine;
    Rectangle(b, x - out / 2, x + out / 2, d + out, d + G::kRoadLine + G::kExitRun, kLayer, P::kRoad);
    // Centred 1 before the end and 2 deep, so the green stops exactly where the road does.
    b.Decal({x, 2 * kLayer, d + G::kRoadLine + G::kExitRun - 1}, {out, 2}, P::kGoalPaint);
    // The curb round the lot and the line between the lanes.
    const float curb = 0.2f;
    engine::KerbProp::Plain(b, {0, curb / 2, d}, {2 * w, curb, curb});
    engine::KerbProp::Plain(b, {0, curb / 2, -d}, {2 * w, curb, curb});
    engine::KerbProp::Plain(b, {w, curb / 2, 0}, {curb, curb, 2 * d});
    engine::KerbProp::Plain(b, {-w, curb / 2, 0}, {curb, curb, 2 * d});
    const float lane = G::kNearLane;
    b.Decal({0, 2 * kLayer, d + lane}, {2 * (w + lane), kLine}, P::kYellowPaint);
    b.Decal({0, 2 * kLayer, -d - lane}, {2 * (w + lane), kLine}, P::kYellowPaint);
    b.Decal({w + lane, 2 * kLayer, 0}, {kLine, 2 * (d + lane)}, P::kYellowPaint);
    b.Decal({-w - lane, 2 * kLayer, 0}, {kLine, 2 * (d + lane)}, P::kYellowPaint);
}

}  // namespace

float PuzzleMeshes::Height(const std::string& kind) {
    if (kind == "bus") return kBusHeight;
    if (kind == "van") return kVanHeight;
    return kCarHeight;
}

std::shared_ptr<const engine::Mesh> PuzzleMeshes::Vehicle(const std::string& kind, int paint) {
    // Brings any number into 0 to 5, negative ones too: 7 gives 1, and -1 gives -1 + 6 = 5. The
    // key uses the result, so paints 1 and 7 share one mesh.
    const int slot = ((paint % kPaintCount) + kPaintCount) % kPaintCount;
    return Cached(kind + ":" + std::to_string(slot),
                  [&] { return BuildVehicle(kind, kPaints[static_cast<std::size_t>(slot)]); });
}

std::shared_ptr<const engine::Mesh> PuzzleMeshes::HazardLights(const std::string& kind) {
    return Cached("hazard:" + kind, [&] {
        const float length = G::CarLength(kind);
        const float width = G::CarWidth();
        const float y = Height(kind) * 0.5f;
        MeshBuilder b;
        for (const float z : {-length / 2, length / 2})
            for (const float x : {-width / 2, width / 2}) b.Box({x, y, z}, {0.16f, 0.16f, 0.16f}, P::kIndicator);
        return b.Build();
    });
}

std::shared_ptr<const engine::Mesh> PuzzleMeshes::Cart() {
    return Cached("cart", [] {
        MeshBuilder b;
        b.RoundedBox({0, 0.45f, 0}, {1.3f, 0.6f, 1.3f}, 0.2f, P::kConeOrange);
        b.Box({0, 0.8f, 0}, {1.1f, 0.1f, 1.1f}, P::kSafetyWhite);
        engine::ConeProp::Add(b, {0, 1.25f, 0}, {0.8f, 0.8f, 0.8f});
        return b.Build();
    });
}

// A barrier in red and white blocks on a concrete footing, and the lane
// behind it hatched in the same colours: a stretch a player reads at a
// glance as no way out.
std::shared_ptr<const engine::Mesh> PuzzleMeshes::Wall(int cells) {
    return Cached("wall:" + std::to_string(cells), [cells] {
        constexpr int kBlocksPerCell = 2;
        // The hatch starts at the barrier's +z face, so whoever places the wall must turn +z
        // towards the lane.
        constexpr float kHatchFrom = G::kWallDepth / 2;
        constexpr float kHatchDepth = 1.0f;
        MeshBuilder b;
        const float length = static_cast<float>(cells) * G::kCell;
        const float block = G::kCell / kBlocksPerCell;
        engine::BarrierProp::Blocks(b, {0, G::kWallHeight / 2, 0}, {length, G::kWallHeight, G::kWallDepth}, block);
        for (int k = 0; k < cells * kBlocksPerCell; ++k) {
            // Centre of block k: two cells have four blocks, at -0.75, -0.25, 0.25 and 0.75 of a
            // cell. The count is even, so the hatch starts red and ends white.
            const float x = (static_cast<float>(k) + 0.5f) * block - length / 2;
            const Color color = k % 2 == 0 ? P::kSafetyRed : P::kSafetyWhite;
            b.Decal({x, 2 * kLayer, kHatchFrom + kHatchDepth / 2}, {block, kHatchDepth}, color);
        }
        return b.Build();
    });
}

namespace {

// Only the size is in the key, as in ground:6x8, so the builders behind it must not draw anything
// that depends on the lot's cars, walls or hurdles.
std::string SizeKey(const char* what, const PuzzleLot& lot) {
    return std::string(what) + ":" + std::to_string(lot.columns) + "x" + std::to_string(lot.rows);
}

std::shared_ptr<const engine::Mesh> BuildGround(const PuzzleLot& lot) {
    const G g(lot);
    MeshBuilder b;
    const float margin = G::kRoadWidth + kVergeMargin;
    // Deeper than wide: the portrait picture shows more ground north and
    // south of the lot than east and west.
    Rectangle(b, -g.halfWidth() - margin, g.halfWidth() + margin, -g.halfDepth() - kVergeDepth * margin,
              g.halfDepth() + kVergeDepth * margin + G::kExitRun, 0, P::kGrass);
    Rectangle(b, -g.halfWidth(), g.halfWidth(), -g.halfDepth(), g.halfDepth(), kLayer, P::kAsphalt);
    BayLines(b, g);
    Road(b, g);
    return b.Build();
}

// A row of trees along each side of the verge, leaving the exit open.
std::shared_ptr<const engine::Mesh> BuildTrees(const PuzzleLot& lot) {
    const G g(lot);
    MeshBuilder b;
    const float x = g.halfWidth() + kTreeOffset;
    const float z = g.halfDepth() + kTreeOffset;
    int planted = 0;
    auto tree = [&](float tx, float tz) {
        engine::TreeProp::Conifer(b, {tx, 0, tz}, kTreeHeight, kTreeWidth, planted++);
    };
    for (float t = -z; t <= z; t += kTreeSpacing) {
        tree(-x, t);
        tree(x, t);
    }
    // Starts one step in and stops before x because the side rows stand at -x and x. The north row
    // also skips the first place, 3 west of the lot, for the exit: with x = 20 the south has trees
    // at -14, -8, -2, 4, 10 and 16, the north only from -8 on.
    for (float t = -x + kTreeSpacing; t < x; t += kTreeSpacing) {
        tree(t, -z);
        if (t > -x + kTreeSpacing) tree(t, z);
    }
    return b.Build();
}

}  // namespace

// Lots of one size share their ground and trees, and so do later loads.
std::shared_ptr<const engine::Mesh> PuzzleMeshes::Ground(const PuzzleLot& lot) {
    return Cached(SizeKey("ground", lot), [&] { return BuildGround(lot); });
}

std::shared_ptr<const engine::Mesh> PuzzleMeshes::Trees(const PuzzleLot& lot) {
    return Cached(SizeKey("trees", lot), [&] { return BuildTrees(lot); });
}

}  // namespace puzzle
