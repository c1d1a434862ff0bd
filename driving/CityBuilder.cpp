/*
 * Turns a city map into meshes, colliders and walkable geometry. MakeLook builds the meshes and
 * collider triangles without touching a scene, and LookOf keeps the latest result, so Prepare can
 * do that work early and Build then creates objects that share it. Each road, junction and block
 * merges its parts into one mesh, while a block's solids are gathered into a kerb collider and a
 * separate building collider. The ground's surface is y = 0, with paint just above it and pavement
 * at the kerb height. Walkable works from the map alone.
 */
#include "driving/CityBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <string>

#include "driving/CityGenerator.h"
#include "driving/DrivingFailRule.h"
#include "driving/LaneMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/AsphaltProp.h"
#include "engine/render/BuildingProp.h"
#include "engine/render/LampPostProp.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShelterProp.h"
#include "engine/render/TreeProp.h"
#include "engine/render/WorldPalette.h"

namespace driving {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

using P = engine::WorldPalette;

// Height of paint above the ground; in the same plane the two surfaces would flicker against each
// other.
constexpr float kPaintLift = 0.01f;
constexpr float kLineWidth = 0.15f;
constexpr float kDashLength = 3;
// Measured from the start of one dash to the start of the next, so 3 of paint is followed by a gap
// of 3.
constexpr float kDashPeriod = 6;
constexpr float kEdgeLineInset = 0.2f;
constexpr float kZebraBar = 0.5f;
constexpr float kStopLineDepth = 0.4f;
constexpr int kCornerSegments = 6;
constexpr float kGroundDepth = 1;
constexpr float kHedgeHeight = 2;
constexpr float kHedgeThickness = 1.5f;
constexpr float kSignHeight = 2.6f;
constexpr float kSignRadius = 0.45f;
constexpr float kSignThickness = 0.05f;
// A speed sign's figures on its white face, read by the driver coming up to it.
constexpr float kFigureShare = 0.7f;  // of the sign's radius
constexpr float kFigureDepth = 0.01f;
constexpr float kBayLineInset = 0.3f;
// Crossings are matched to a junction by distance from its centre, so one within this range of two
// centres would be painted in both meshes.
constexpr float kCrossingMargin = 25;

Quaternion Yaw(float degrees) { return Quaternion::Euler(0, degrees, 0); }

// Turns a disc (a cylinder along y) to stand up facing traffic coming along `heading`.
Quaternion Facing(float heading) { return Quaternion::Euler(0, heading, 0) * Quaternion::Euler(90, 0, 0); }

// A kind not listed here gets the house wall, though AddBuilding gives the gable roof to "house"
// alone.
Color WallOf(const std::string& kind) {
    if (kind == "tower") return P::kTowerWall;
    if (kind == "office") return P::kOfficeWall;
    if (kind == "shop") return P::kShopWall;
    return P::kHouseWall;
}

// The map stores a box by its middle, while the building is placed by the middle of its base,
// hence the drop of half the height.
void AddBuilding(MeshBuilder& b, const CityBox& box) {
    const auto roof = box.kind == "house" ? engine::BuildingProp::Roof::Gable : engine::BuildingProp::Roof::Flat;
    engine::BuildingProp::Add(b, box.center - Vector3{0, box.size.y / 2, 0}, box.size, WallOf(box.kind), roof);
}

// Draws one prop by its kind; an unknown kind draws nothing. The index is the prop's place in its
// block, so the same map gives the same trees each time.
void AddProp(MeshBuilder& b, const CityBox& p, int index) {
    const Vector3 base = p.center - Vector3{0, p.size.y / 2, 0};
    if (p.kind == "tree") {
        engine::TreeProp::Conifer(b, base, p.size.y, p.size.x, index);
    } else if (p.kind == "lamp") {
        engine::LampPostProp::Add(b, base, p.size.y);
    } else if (p.kind == "bench") {
        b.Box(p.center, p.size, P::kWood, Yaw(p.yaw));
    } else if (p.kind == "bin") {
        b.Cylinder(p.center, p.size.x / 2, p.size.y, P::kPole, 8);
    } else if (p.kind == "fountain") {
        b.Cylinder(p.center, p.size.x / 2, p.size.y, P::kStone, 16);
        // The water is 0.5 narrower than the basin, which leaves a stone rim, and 0.02 higher, so
        // that its surface shows above the stone.
        b.Cylinder(p.center + Vector3{0, 0.02f, 0}, p.size.x / 2 - 0.5f, p.size.y, P::kWater, 16);
        // The column starts at the basin's middle height: for a basin 0.6 high standing on 0, it
        // runs from 0.3 to 1.5.
        b.Cylinder(p.center + Vector3{0, p.size.y, 0}, 0.4f, 2 * p.size.y, P::kStone, 8);
    }
}

// Benches and bins get no collider, so a bus passes through them.
bool IsSolidProp(const std::string& kind) { return kind == "tree" || kind == "lamp" || kind == "fountain"; }

// Trees and lamps collide by trunk or pole only, over the prop's full height, so the bus can pass
// under a crown or a lamp's arm.
Vector3 SolidSize(const CityBox& p) {
    if (p.kind == "tree") return {2 * engine::TreeProp::kTrunkRadius, p.size.y, 2 * engine::TreeProp::kTrunkRadius};
    if (p.kind == "lamp")
        return {2 * engine::LampPostProp::kPoleRadius, p.size.y, 2 * engine::LampPostProp::kPoleRadius};
    return p.size;
}

// Nearer than this, two outline points are one; a stop's kerb point this near
// a side of the slab lies on it.
constexpr float kSamePoint = 1e-3f;
constexpr float kOnSide = 0.05f;

// The corners run kerb, deep, deep, kerb in the direction of the slab's side, ready to be spliced
// into its outline as they are.
struct Bay {
    float along = 0;  // share of the way along the slab's side
    std::array<Vector2, 4> corners;
};

Vector2 Ground(Vector3 p) { return {p.x, p.z}; }

// The bays of the stops whose kerb lies on the side a→b of a slab, in order from a.
std::vector<Bay> BaysOn(const CityMap& city, Vector3 a, Vector3 b) {
    std::vector<Bay> bays;
    const Vector3 side = b - a;
    const float length2 = Vector3::Dot(side, side);
    // Two equal points have no direction, and the share below would divide by zero.
    if (length2 <= 0) return bays;
    for (const BusStop& stop : city.stops) {
        const Vector3 d = LaneMath::Forward(stop.heading);
        const Vector3 right = LaneMath::Right(d);
        // The middle of the bay's open edge: from the stop's position back towards the lane, by
        // the bay's shift less half a lane, which lands on the kerb line.
        const Vector3 mouth = LaneMath::Flat(stop.position) - right * (CityGenerator::kBayShift - city.laneWidth / 2);
        // Projects the mouth onto the side as a share of its length: 10 along a side of 40 gives
        // 0.25.
        const float t = Vector3::Dot(mouth - a, side) / length2;
        // Rejects stops beyond either end, and stops whose mouth is off the line, such as those on
        // another block. Only the middle of the mouth is tested, so the bay's ends must fit on the
        // side.
        if (t <= 0 || t >= 1 || Vector3::Distance(mouth, a + side * t) > kOnSide) continue;
        const Vector3 along = d * CityGenerator::kBayHalfLength;
        const Vector3 deep = right * CityGenerator::kBayDepth;
        Bay bay{
            t,
            {Ground(mouth - along), Ground(mouth - along + deep), Ground(mouth + along + deep), Ground(mouth + along)}};
        // The corners were laid out along the traffic's heading. Where the outline runs the other
        // way they are reversed, or the outline would cross itself.
        if (Vector3::Dot(side, d) < 0) std::reverse(bay.corners.begin(), bay.corners.end());
        bays.push_back(bay);
    }
    // Stops come in the map's order, but the cuts must follow the side from a to b.
    std::sort(bays.begin(), bays.end(), [](const Bay& x, const Bay& y) { return x.along < y.along; });
    return bays;
}

// A block's slab seen from above, with the bays of the stops beside it cut in.
std::vector<Vector2> SlabOutline(const CityMap& city, const CityBlock& block) {
    std::vector<Vector3> loop;
    for (const Vector3 p : CityBuilder::Outline(block.min, block.max, block.cornerRadius, 0)) {
        // With a radius of 0 the seven points of each corner fall together; merging them leaves a
        // plain four-cornered outline.
        if (loop.empty() || Vector3::Distance(p, loop.back()) > kSamePoint) loop.push_back(p);
    }
    // The loop closes by itself, so a last point equal to the first would add a side of no length.
    if (loop.size() > 1 && Vector3::Distance(loop.front(), loop.back()) <= kSamePoint) loop.pop_back();
    std::vector<Vector2> cut;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        cut.push_back(Ground(loop[i]));
        for (const Bay& bay : BaysOn(city, loop[i], loop[(i + 1) % loop.size()]))
            cut.insert(cut.end(), bay.corners.begin(), bay.corners.end());
    }
    return cut;
}

// The slab stands on y = 0 and reaches up to the given height, so its centre is at half of it.
void AddSlab(MeshBuilder& b, const CityBlock& block, float height, Color top) {
    const Vector3 centre{(block.min.x + block.max.x) / 2, height / 2, (block.min.z + block.max.z) / 2};
    const Vector3 size{block.max.x - block.min.x, height, block.max.z - block.min.z};
    b.RoundedBox(centre, size, block.cornerRadius, top, kCornerSegments);
}

// One static triangle collider for many solids: the physics syncs every collider each step.
std::shared_ptr<const engine::ColliderMesh> Triangles(const engine::Mesh& mesh) {
    // Copies positions and indices only, so the colours given to collider-only meshes have no
    // effect.
    auto triangles = std::make_shared<engine::ColliderMesh>();
    for (const auto& v : mesh.vertices) triangles->vertices.push_back(v.position);
    triangles->indices.assign(mesh.indices.begin(), mesh.indices.end());
    return triangles;
}

void AddCollider(engine::GameObject& object, const std::shared_ptr<const engine::ColliderMesh>& triangles) {
    object.AddComponent<engine::MeshCollider>().SetMesh(triangles, false);
}

engine::MeshRenderer& Renderer(engine::GameObject& object, const std::shared_ptr<const engine::Mesh>& mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.shape = mesh;
    return renderer;
}

// Null stands for nothing to draw or collide with; the Add methods test for it and create no
// object.
std::shared_ptr<const engine::Mesh> BuiltOrNull(MeshBuilder& builder) {
    return builder.empty() ? nullptr : builder.Build();
}

void AddStopFurniture(MeshBuilder& b, const BusStop& stop, float kerb) {
    const Vector3 d = LaneMath::Forward(stop.heading);
    const Vector3 right = LaneMath::Right(d);
    engine::ShelterProp::Add(b, {stop.shelter.x, kerb, stop.shelter.z}, stop.heading);
    // The stop's sign stands 0.3 to the right of the door and 2 further on, clear of the doorway.
    const Vector3 sign = stop.door + right * 0.3f + d * 2.0f;
    engine::LampPostProp::Pole(b, sign, kSignHeight);
    b.Cylinder(sign + Vector3{0, kSignHeight, 0}, kSignRadius, kSignThickness, P::kSignBlue, 12, Facing(stop.heading));
    // The bay's floor marked out in yellow: its mouth to the lane and its ends.
    const Vector3 mouth = stop.position - right * (CityGenerator::kBayDepth / 2 - kBayLineInset);
    b.Decal({mouth.x, kPaintLift, mouth.z}, {kLineWidth * 2, 2 * CityGenerator::kBayHalfLength}, P::kYellowPaint,
            stop.heading);
    for (const float end : {-1.0f, 1.0f}) {
        const Vector3 at = stop.position + d * (end * (CityGenerator::kBayHalfLength - kBayLineInset));
        b.Decal({at.x, kPaintLift, at.z}, {CityGenerator::kBayDepth, kLineWidth * 2}, P::kYellowPaint, stop.heading);
    }
}

void AddSpeedSign(MeshBuilder& b, const SpeedZone& zone, float kerb) {
    const Vector3 d = LaneMath::Forward(zone.heading);
    const Vector3 right = LaneMath::Right(d);
    // The sign and its road bars go where traffic enters the zone, half the zone's length back
    // from its centre.
    const Vector3 entry = zone.center - d * (zone.size.z / 2);
    const Vector3 pole = entry + right * (CityGenerator::kLaneWidth / 2 + 1.0f);
    const Vector3 base{pole.x, kerb, pole.z};
    engine::LampPostProp::Pole(b, base, kSignHeight);
    b.Cylinder(base + Vector3{0, kSignHeight, 0}, kSignRadius, kSignThickness, P::kSafetyRed, 12, Facing(zone.heading));
    // The discs are stacked towards the oncoming driver, against the heading. The white one sits a
    // full thickness in front of the red and has three quarters of its radius, so a red ring stays
    // visible around it.
    b.Cylinder(base + Vector3{0, kSignHeight, 0} - d * kSignThickness, kSignRadius * 0.75f, kSignThickness,
               P::kSafetyWhite, 12, Facing(zone.heading));
    // The white disc is centred one thickness out and is half a thickness deep on each side, so
    // its front lies at 1.5 thicknesses, or 0.075. Half the figures' depth more puts them at 0.08,
    // resting on that front.
    const Vector3 face = base + Vector3{0, kSignHeight, 0} - d * (kSignThickness * 1.5f + kFigureDepth / 2);
    b.Number(std::to_string(std::lround(zone.limitKmh)), face, kSignRadius * kFigureShare, kFigureDepth,
             P::kHazardBlack, Yaw(zone.heading));
    for (float bar : {0.0f, 1.5f})
        b.Decal({entry.x + d.x * bar, kPaintLift, entry.z + d.z * bar}, {zone.size.x * 0.8f, kStopLineDepth / 2},
                P::kLinePaint, zone.heading);
}

std::shared_ptr<const engine::Mesh> GroundTile() {
    const Vector3 size{CityBuilder::kGroundTile, kGroundDepth, CityBuilder::kGroundTile};
    MeshBuilder b;
    engine::AsphaltProp::Slab(b, {}, size);
    return b.Build();
}

// Its markings, bus shelters and stop signs.
std::shared_ptr<const engine::Mesh> RoadMesh(const CityMap& city, std::size_t r) {
    // Markings keep this far from each junction's centre, leaving the corner curves and the
    // junction itself bare.
    const float clear = CityGenerator::kCornerRadius + city.laneWidth;
    const Vector3 a = city.junctions[static_cast<std::size_t>(city.roads[r].from)];
    const Vector3 bEnd = city.junctions[static_cast<std::size_t>(city.roads[r].to)];
    const Vector3 d = (bEnd - a).Normalized();
    const float heading = LaneMath::Heading(d);
    const float length = Vector3::Distance(a, bEnd) - 2 * clear;
    const Vector3 middle = (a + bEnd) * 0.5f + Vector3{0, kPaintLift, 0};
    MeshBuilder b;
    // A dash is painted only if it fits whole: a length of 20 takes dashes at 0, 6 and 12, while
    // one at 18 would end at 21.
    for (float at = 0; at + kDashLength <= length; at += kDashPeriod) {
        const Vector3 dash = a + d * (clear + at + kDashLength / 2);
        b.Decal({dash.x, kPaintLift, dash.z}, {kLineWidth, kDashLength}, P::kLinePaint, heading);
    }
    // The road has one lane on each side of its middle, so the edge lines lie a lane's width out,
    // less the inset.
    for (float side : {-1.0f, 1.0f})
        b.Decal(middle + LaneMath::Right(d) * (side * (city.laneWidth - kEdgeLineInset)), {kLineWidth, length},
                P::kLinePaint, heading);
    for (const BusStop& stop : city.stops)
        if (stop.road == static_cast<int>(r)) AddStopFurniture(b, stop, city.kerbHeight);
    return b.Build();
}

std::shared_ptr<const engine::Mesh> SpeedSignsMesh(const CityMap& city) {
    MeshBuilder signs;
    for (const SpeedZone& zone : city.speedZones) AddSpeedSign(signs, zone, city.kerbHeight);
    return BuiltOrNull(signs);
}

// Its crossings, stop lines, stop signs and signal posts.
std::shared_ptr<const engine::Mesh> JunctionMesh(const CityMap& city, std::size_t j) {
    const Vector3 centre = city.junctions[j];
    MeshBuilder b;
    for (const Crossing& crossing : city.crossings) {
        if (Vector3::Distance(LaneMath::Flat(crossing.center), centre) > kCrossingMargin) continue;
        const Vector3 across = LaneMath::Right(LaneMath::Forward(crossing.yaw));
        // Bars and gaps are equally wide. A crossing 4 wide gets bars centred at -1.5, -0.5, 0.5
        // and 1.5.
        for (float x = -crossing.size.x / 2 + kZebraBar; x < crossing.size.x / 2; x += 2 * kZebraBar)
            b.Decal(crossing.center + across * x, {kZebraBar, crossing.size.z}, P::kLinePaint, crossing.yaw);
    }
    for (const StopLine& line : city.stopLines) {
        if (line.junction != static_cast<int>(j)) continue;
        b.Decal({line.center.x, kPaintLift, line.center.z}, {line.width, kStopLineDepth}, P::kLinePaint, line.heading);
        // A line with a signal gets paint only; its posts come from the signal list below. The
        // others get an eight-sided stop sign beside the lane.
        if (line.signal) continue;
        const Vector3 d = LaneMath::Forward(line.heading);
        const Vector3 post = line.center + LaneMath::Right(d) * (city.laneWidth / 2 + 0.8f);
        const Vector3 base{post.x, city.kerbHeight, post.z};
        engine::LampPostProp::Pole(b, base, kSignHeight);
        b.Cylinder(base + Vector3{0, kSignHeight, 0}, kSignRadius, kSignThickness, P::kSafetyRed, 8,
                   Facing(line.heading));
    }
    for (const SignalPost& post : city.signalPosts) {
        if (post.junction != static_cast<int>(j)) continue;
        const Vector3 base{post.position.x, city.kerbHeight, post.position.z};
        engine::LampPostProp::Pole(b, base, CityBuilder::kSignalHeight, engine::LampPostProp::kPoleRadius * 1.5f);
        b.Box(base + Vector3{0, CityBuilder::kSignalHeight, 0}, CityBuilder::kSignalHead, P::kPole, Yaw(post.heading));
        // The lamps are drawn unlit here, as part of the shared junction mesh, which holds no
        // signal state.
        for (int lamp = 0; lamp < CityBuilder::kSignalLamps; ++lamp)
            b.Cylinder(CityBuilder::SignalLamp(post, city.kerbHeight, lamp), CityBuilder::kSignalLampRadius,
                       CityBuilder::kSignalLampDepth, P::kLampOff, 10, CityBuilder::SignalFacing(post.heading));
    }
    return BuiltOrNull(b);
}

// Makes a block's three results: the mesh to draw, the kerb collider with the solid props, and the
// building collider, kept apart because its object carries a different tag.
CityLook::Block BlockLook(const CityMap& city, const CityBlock& block) {
    const bool verge = block.cornerRadius <= 0;
    MeshBuilder slab;
    // The same slab mesh serves the look and the collider, so the bays cut into it are open to the
    // bus as well as to the eye.
    slab.Slab(SlabOutline(city, block), 0, city.kerbHeight, verge ? P::kGrass : P::kPavement);
    const auto slabMesh = slab.Build();
    MeshBuilder look;
    look.Append(*slabMesh);
    if (block.park && !verge) {
        CityBlock lawn = block;
        lawn.min = block.min + Vector3{city.pavementWidth, 0, city.pavementWidth};
        lawn.max = block.max - Vector3{city.pavementWidth, 0, city.pavementWidth};
        // Shrinking the radius by the same width as the sides keeps the pavement equally wide
        // around the corners. This relies on a corner radius no smaller than the pavement's width.
        lawn.cornerRadius = block.cornerRadius - city.pavementWidth;
        // The lawn rises 0.02 above the pavement so that the grass covers it. It is drawn only;
        // the collider keeps the slab's height.
        AddSlab(look, lawn, city.kerbHeight + kPaintLift * 2, P::kGrass);
    }
    for (const CityBox& building : block.buildings) AddBuilding(look, building);
    for (std::size_t i = 0; i < block.props.size(); ++i) AddProp(look, block.props[i], static_cast<int>(i));
    MeshBuilder ground;
    ground.Append(*slabMesh);
    for (const CityBox& prop : block.props)
        if (IsSolidProp(prop.kind)) ground.Box(prop.center, SolidSize(prop), P::kPole);
    MeshBuilder solid;
    for (const CityBox& building : block.buildings) solid.Box(building.center, building.size, P::kHouseWall);
    const auto buildings = BuiltOrNull(solid);
    return {look.Build(), Triangles(*ground.Build()), buildings ? Triangles(*buildings) : nullptr};
}

std::vector<CityLook::Box> HedgeSides(const CityMap& city) {
    const Vector3 min = city.boundsMin;
    const Vector3 max = city.boundsMax;
    const Vector3 mid = (min + max) * 0.5f;
    const float y = kHedgeHeight / 2;
    // The two sides along x are longer by a thickness at each end and fill the corners, so the
    // sides along z need only the plain span. For bounds from 0 to 400 these are 403 and 400 long.
    const float spanX = max.x - min.x + 2 * kHedgeThickness;
    const float spanZ = max.z - min.z;
    return {
        {{mid.x, y, min.z - kHedgeThickness / 2}, {spanX, kHedgeHeight, kHedgeThickness}},
        {{mid.x, y, max.z + kHedgeThickness / 2}, {spanX, kHedgeHeight, kHedgeThickness}},
        {{min.x - kHedgeThickness / 2, y, mid.z}, {kHedgeThickness, kHedgeHeight, spanZ}},
        {{max.x + kHedgeThickness / 2, y, mid.z}, {kHedgeThickness, kHedgeHeight, spanZ}},
    };
}

std::shared_ptr<const CityLook> MakeLook(const CityMap& city) {
    auto look = std::make_shared<CityLook>();
    look->groundTile = GroundTile();
    for (std::size_t r = 0; r < city.roads.size(); ++r) look->roads.push_back(RoadMesh(city, r));
    look->speedSigns = SpeedSignsMesh(city);
    // Empty junctions are kept as nulls, so each index still matches the map's.
    for (std::size_t j = 0; j < city.junctions.size(); ++j) look->junctions.push_back(JunctionMesh(city, j));
    for (const CityBlock& block : city.blocks) look->blocks.push_back(BlockLook(city, block));
    look->hedgeSides = HedgeSides(city);
    MeshBuilder hedge;
    for (const CityLook::Box& side : look->hedgeSides) hedge.Box(side.center, side.size, P::kHedge);
    look->hedge = hedge.Build();
    return look;
}

}  // namespace

// Keeps the look of one city, the last asked for; asking for another replaces it. The lock is held
// while building, so a second thread wanting the same city waits and then shares the result. The
// city must not be null.
std::shared_ptr<const CityLook> CityBuilder::LookOf(const std::shared_ptr<const CityMap>& city) {
    static std::mutex mutex;
    static std::weak_ptr<const CityMap> keptCity;
    static std::shared_ptr<const CityLook> kept;
    std::lock_guard lock(mutex);
    // The weak pointer does not keep the old map alive, and once that map is gone it matches no
    // live one, even a new map at the same address.
    if (kept && keptCity.lock() == city) return kept;
    kept = MakeLook(*city);
    keptCity = city;
    return kept;
}

// Optional before Build. As LookOf hands back the same collider meshes for the same city, those
// prepared here are the ones AddBlocks later sets.
void CityBuilder::Prepare(const std::shared_ptr<const CityMap>& city) {
    for (const CityLook::Block& block : LookOf(city)->blocks) {
        engine::MeshCollider::PrepareStatic(block.kerb);
        engine::MeshCollider::PrepareStatic(block.buildings);
    }
}

// Walks the four corners from +x towards +z, seven points each. The count is 28 whatever the size
// or radius, which Walkable needs to pair two outlines point by point. From (0, 0) to (40, 20)
// with radius 5, the first corner runs from (40, 15) to (35, 20).
std::vector<Vector3> CityBuilder::Outline(Vector3 min, Vector3 max, float radius, float y) {
    const Vector3 centre = (min + max) * 0.5f;
    const float hx = (max.x - min.x) / 2 - radius;
    const float hz = (max.z - min.z) / 2 - radius;
    // The order must follow the angle below, a quarter turn per corner, or the arcs would bulge
    // the wrong way.
    const Vector2 corners[] = {{hx, hz}, {-hx, hz}, {-hx, -hz}, {hx, -hz}};
    std::vector<Vector3> loop;
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= kCornerSegments; ++s) {
            const float angle = (static_cast<float>(c) + static_cast<float>(s) / kCornerSegments) *
                                std::numbers::pi_v<float> / 2;
            loop.push_back({centre.x + corners[c].x + std::cos(angle) * radius, y,
                            centre.z + corners[c].y + std::sin(angle) * radius});
        }
    return loop;
}

engine::GameObject& CityBuilder::Build(engine::Scene& scene, const std::shared_ptr<const CityMap>& city) {
    const auto look = LookOf(city);
    auto& root = scene.CreateObject(kRootName);
    AddGround(scene, root, *city, *look);
    AddRoads(scene, root, *look);
    AddJunctions(scene, root, *look);
    AddBlocks(scene, root, *look);
    AddHedge(scene, root, *look);
    return root;
}

void CityBuilder::AddGround(engine::Scene& scene, engine::GameObject& root, const CityMap& city, const CityLook& look) {
    int n = 0;
    // Tiles start at the lower bound and may run past the upper one: a span of two and a half
    // tiles gets three.
    for (float x = city.boundsMin.x; x < city.boundsMax.x; x += kGroundTile)
        for (float z = city.boundsMin.z; z < city.boundsMax.z; z += kGroundTile) {
            auto& ground = scene.CreateObject("Ground" + std::to_string(n++), &root);
            ground.transform().SetLocalPosition({x + kGroundTile / 2, 0, z + kGroundTile / 2});
            auto& box = ground.AddComponent<engine::BoxCollider>();
            box.SetSize({kGroundTile, kGroundDepth, kGroundTile});
            // Sinks the box by half its depth so that its top is at y = 0.
            box.SetCenter({0, -kGroundDepth / 2, 0});
            Renderer(ground, look.groundTile).castShadows = false;
        }
}

void CityBuilder::AddRoads(engine::Scene& scene, engine::GameObject& root, const CityLook& look) {
    for (std::size_t r = 0; r < look.roads.size(); ++r)
        Renderer(scene.CreateObject("Road" + std::to_string(r), &root), look.roads[r]).castShadows = false;
    // Speed signs are a mesh of their own, so they keep the renderer's default shadows, which the
    // road meshes switch off.
    if (look.speedSigns) Renderer(scene.CreateObject("SpeedSigns", &root), look.speedSigns);
}

Vector3 CityBuilder::SignalLamp(const SignalPost& post, float kerbHeight, int lamp) {
    const Vector3 head{post.position.x, kerbHeight + kSignalHeight, post.position.z};
    // The lamps sit on the side of the head that oncoming drivers see, half its depth out from the
    // centre.
    const Vector3 face = -LaneMath::Forward(post.heading) * (kSignalHead.z / 2);
    const float spacing = kSignalHead.y / 3.2f;
    // Lamp 0 is above the middle, 1 in the middle and 2 below, spaced at 1/3.2 of the head's
    // height.
    return head + face + Vector3{0, (1 - lamp) * spacing, 0};
}

Quaternion CityBuilder::SignalFacing(float heading) { return Facing(heading); }

void CityBuilder::AddJunctions(engine::Scene& scene, engine::GameObject& root, const CityLook& look) {
    for (std::size_t j = 0; j < look.junctions.size(); ++j)
        if (look.junctions[j])
            Renderer(scene.CreateObject("Junction" + std::to_string(j), &root), look.junctions[j]).castShadows = false;
}

void CityBuilder::AddBlocks(engine::Scene& scene, engine::GameObject& root, const CityLook& look) {
    for (std::size_t i = 0; i < look.blocks.size(); ++i) {
        const CityLook::Block& block = look.blocks[i];
        auto& object = scene.CreateObject("Block" + std::to_string(i), &root);
        Renderer(object, block.look);
        AddCollider(scene.CreateObject("Kerb", &object), block.kerb);
        if (!block.buildings) continue;
        auto& buildings = scene.CreateObject("Buildings", &object);
        // The tag belongs to the whole object, which is why buildings are not merged into the
        // kerb's collider.
        buildings.tag = DrivingFailRule::kBuildingTag;
        AddCollider(buildings, block.buildings);
    }
}

void CityBuilder::AddHedge(engine::Scene& scene, engine::GameObject& root, const CityLook& look) {
    auto& hedge = scene.CreateObject("Hedge", &root);
    // The hedge round the city carries the same tag as the buildings, so a rule that goes by the
    // tag treats hitting either alike.
    hedge.tag = DrivingFailRule::kBuildingTag;
    for (const CityLook::Box& side : look.hedgeSides) {
        auto& box = hedge.AddComponent<engine::BoxCollider>();
        box.SetSize(side.size);
        box.SetCenter(side.center);
    }
    Renderer(hedge, look.hedge);
}

// Collects the ground for walking: whole verges, the pavement ring of each block and the
// crossings. The inside of a block is left out. The quads all list their corners turning from x
// towards z, so they face the same way.
std::shared_ptr<const engine::NavGeometry> CityBuilder::Walkable(const CityMap& city) {
    auto geometry = std::make_shared<engine::NavGeometry>();
    const Vector3 inset{city.pavementWidth, 0, city.pavementWidth};
    for (const CityBlock& block : city.blocks) {
        // The verges outside the outer roads are grass to walk on, all of them.
        if (block.cornerRadius <= 0) {
            const float y = city.kerbHeight;
            geometry->AddQuad({block.min.x, y, block.min.z}, {block.max.x, y, block.min.z},
                              {block.max.x, y, block.max.z}, {block.min.x, y, block.max.z});
            continue;
        }
        const auto outer = Outline(block.min, block.max, block.cornerRadius, city.kerbHeight);
        const auto inner = Outline(block.min + inset, block.max - inset, block.cornerRadius - city.pavementWidth,
                                   city.kerbHeight);
        for (std::size_t i = 0; i < outer.size(); ++i) {
            // The last point pairs with the first, which closes the ring.
            const std::size_t j = (i + 1) % outer.size();
            geometry->AddQuad(outer[i], outer[j], inner[j], inner[i]);
        }
    }
    for (const Crossing& crossing : city.crossings) {
        // As in JunctionMesh, size.z runs along the crossing's yaw and size.x across it, so the
        // walkable quad covers the painted bars.
        const Vector3 along = LaneMath::Forward(crossing.yaw) * (crossing.size.z / 2);
        const Vector3 across = LaneMath::Right(LaneMath::Forward(crossing.yaw)) * (crossing.size.x / 2);
        const Vector3 c{crossing.center.x, kPaintLift, crossing.center.z};
        geometry->AddQuad(c - across - along, c + across - along, c + across + along, c - across + along);
    }
    return geometry;
}

}  // namespace driving
