/*
 * Models the boxes of a level as meshes and hangs them on the objects of a level that is already
 * built. Dress drives it: it finds each object by name under the root, gives it the mesh for its
 * box, then adds the finish bay and sets up the ground and scenery to be built later. The mesh
 * functions work in a frame centred on the box, so its floor lies at -size.y / 2. Only Prop keeps
 * its meshes for reuse; the others build a new one on each call.
 */
#include "parking/ParkingProps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BarrierProp.h"
#include "engine/render/ConeProp.h"
#include "engine/render/DeferredMesh.h"
#include "engine/render/KerbProp.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPalette.h"
#include "engine/vehicle/CarModel.h"
#include "parking/LotScenery.h"
#include "parking/ParkingLevelBuilder.h"

namespace parking {
namespace {

using engine::BarrierProp;
using engine::Color;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

using P = engine::WorldPalette;

// The finish bay's lights and the glow round it.
constexpr Color kFinishLight{0.3f, 1, 0.45f, 1};
constexpr Color kFinishEmission{0.2f, 0.85f, 0.35f, 1};
constexpr Color kGlowTint{0.35f, 1, 0.5f, 0.28f};
constexpr Color kGlowEmission{0.15f, 0.55f, 0.25f, 1};

constexpr float kPaintLift = 0.02f;  // road paint above the floor it is on
constexpr float kLineWidth = 0.2f;
constexpr float kPadLine = 0.15f;
constexpr float kPadDash = 0.7f;
constexpr float kCapHeight = 0.08f;
constexpr float kCapOverhang = 0.04f;
constexpr float kFootHeight = 0.15f;
constexpr float kBandHeight = 0.25f;
constexpr float kRailHeight = 0.9f;
constexpr float kRailThickness = 0.06f;
constexpr float kPostSpacing = 1.5f;
constexpr float kMarkerHeight = 6;
constexpr float kMarkerSize = 1.4f;
constexpr float kPostHeight = 3;
constexpr float kGlowHeight = 2.2f;
// Prop sizes are rounded to this many metres, so boxes of nearly the same size share a mesh.
constexpr float kSizeStep = 0.05f;

// The longer horizontal extent and a unit step along it.
bool AlongX(Vector3 size) { return size.x >= size.z; }

// Stacks foot, body and cap so that they fill the height without overlapping. For a wall 2 m high
// the foot spans -1 to -0.85, the body -0.85 to 0.92 and the cap 0.92 to 1. The body keeps a
// positive height only above 0.23 m. The cap sticks out 2 cm on each side, as the overhang is
// added to the full width.
void Wall(MeshBuilder& b, Vector3 s) {
    b.Box({0, -kCapHeight / 2 + kFootHeight / 2, 0}, {s.x, s.y - kCapHeight - kFootHeight, s.z}, P::kConcrete);
    b.Box({0, -s.y / 2 + kFootHeight / 2, 0}, {s.x, kFootHeight, s.z}, P::kConcreteFoot);
    b.Box({0, s.y / 2 - kCapHeight / 2, 0}, {s.x + kCapOverhang, kCapHeight, s.z + kCapOverhang}, P::kKerb);
}

// The bands are centred 30% and 65% of the way up: 0.9 and 1.95 m above the foot of a 3 m pillar.
// They stand 1 cm proud of the shaft on each side, so their faces do not coincide with it and
// flicker.
void Pillar(MeshBuilder& b, Vector3 s) {
    b.Box({}, s, P::kConcrete);
    for (const float y : {-0.2f, 0.15f})
        engine::KerbProp::Striped(b, {0, y * s.y, 0}, {s.x + 0.02f, kBandHeight, s.z + 0.02f}, BarrierProp::kStripe / 2,
                                  P::kHazardYellow, P::kHazardBlack);
}

// Rails run along z on both sides, leaving the two z ends open for the bus. They rise above the
// top of the box `s`, with their outer faces flush with the deck's sides.
void Rails(MeshBuilder& b, Vector3 s) {
    const float top = s.y / 2 + kRailHeight;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (s.x / 2 - kRailThickness / 2);
        b.Box({x, top, 0}, {kRailThickness, kRailThickness, s.z}, P::kHazardYellow);
        // Starts one rail thickness in from the end; a 12 m deck gets eight posts, the last at z =
        // 4.56.
        for (float z = -s.z / 2 + kRailThickness; z <= s.z / 2; z += kPostSpacing)
            b.Box({x, s.y / 2 + kRailHeight / 2, z}, {kRailThickness, kRailHeight, kRailThickness}, P::kSteel);
    }
}

// A rectangle outline of paint lines on a floor.
void Outline(MeshBuilder& b, float floor, Vector2 size, float width, Color color, float dash = 0) {
    // Lays one side as decals centred on the line from `from` to `to`; the sides must run along x
    // or z, since a decal here is only sized and not turned.
    const auto line = [&](Vector3 from, Vector3 to) {
        const Vector3 d = to - from;
        const float length = d.Length();
        const bool alongX = std::fabs(d.x) > std::fabs(d.z);
        const float piece = dash > 0 ? dash : length;
        // A solid line is one piece of full length. A dashed one skips a gap as long as the dash:
        // 3 m with 0.7 m dashes gives pieces at 0, 1.4 and 2.8, the last cut to 0.2 m. The
        // centimetre of slack drops slivers left by float rounding, and a line of no length draws
        // nothing, so the division below is never by zero.
        for (float t = 0; t < length - 0.01f; t += piece * (dash > 0 ? 2 : 1)) {
            const float l = std::min(piece, length - t);
            const Vector3 centre = from + d * ((t + l / 2) / length);
            b.Decal(centre, alongX ? Vector2{l, width} : Vector2{width, l}, color);
        }
    };
    // Lines are centred half their width inside the rectangle, so the paint's outer edge meets
    // `size` exactly.
    const float hx = size.x / 2 - width / 2;
    const float hz = size.y / 2 - width / 2;
    line({-hx - width / 2, floor, -hz}, {hx + width / 2, floor, -hz});
    line({-hx - width / 2, floor, hz}, {hx + width / 2, floor, hz});
    // The sides stop where the first two lines begin; overlapping paint at one height would
    // flicker in the corners.
    line({-hx, floor, -hz + width / 2}, {-hx, floor, hz - width / 2});
    line({hx, floor, -hz + width / 2}, {hx, floor, hz - width / 2});
}

Vector3 Quantised(Vector3 size) {
    const auto q = [](float v) { return std::round(v / kSizeStep) * kSizeStep; };
    return {q(size.x), q(size.y), q(size.z)};
}

// Reuses a renderer the object already has. The mesh may be null, which Dress uses to prepare a
// renderer whose mesh comes later. The material stays white because the colours are given to the
// mesh builder.
void Show(engine::GameObject& object, std::shared_ptr<const engine::Mesh> mesh, bool shadows = true) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &object.AddComponent<engine::MeshRenderer>();
    renderer->shape = std::move(mesh);
    renderer->material.color = Color::white();
    renderer->castShadows = shadows;
}

// Marker and glow need objects of their own because tint and emission belong to a renderer's
// material, not to the mesh.
void AddChild(engine::Scene& scene, engine::GameObject& parent, const char* name,
              std::shared_ptr<const engine::Mesh> mesh, Color tint, Color emission) {
    auto& child = scene.CreateObject(name, &parent);
    auto& renderer = child.AddComponent<engine::MeshRenderer>();
    renderer.shape = std::move(mesh);
    renderer.material.color = tint;
    renderer.material.emission = emission;
    renderer.castShadows = false;
}

}  // namespace

// A kind not listed here, the empty one included, is drawn as a wall. `variant` matters only to
// cars and must not be negative, since % keeps the sign.
std::shared_ptr<const engine::Mesh> ParkingProps::Prop(const std::string& kind, Vector3 size, int variant) {
    static std::map<std::tuple<std::string, float, float, float, int>, std::shared_ptr<const engine::Mesh>> cache;
    const Vector3 s = Quantised(size);
    // Makes an empty slot for a new key, and the reference stays valid as the map grows. The cache
    // is never emptied and takes no lock, so calls must not overlap between threads.
    auto& mesh = cache[{kind, s.x, s.y, s.z, variant}];
    if (mesh) return mesh;
    MeshBuilder b;
    if (kind == "cone")
        engine::ConeProp::Add(b, {}, s);
    else if (kind == "barrier")
        BarrierProp::Board(b, s, P::kSafetyRed, P::kSafetyWhite);
    else if (kind == "gate")
        BarrierProp::Board(b, s, P::kHazardYellow, P::kHazardBlack);
    else if (kind == "pillar")
        Pillar(b, s);
    else if (kind == "kerb")
        engine::KerbProp::Painted(b, {}, s);
    else if (kind == "car") {
        const auto shape = static_cast<engine::CarModel::Shape>(variant % engine::CarModel::kShapeCount);
        const bool alongX = AlongX(s);
        // Cars are modelled along z; a box longer in x holds one turned across.
        const Vector3 car = alongX ? Vector3{s.z, s.y, s.x} : s;
        const auto q = engine::Quaternion::AngleAxis(alongX ? 90.0f : 0.0f, Vector3::up());
        // Shape and paint each wrap round their own count. The model is lowered by half the height
        // to put its origin on the bottom of the box.
        b.Append(*engine::CarModel::Build(shape, car,
                                          P::kCarPaints[static_cast<std::size_t>(variant) % std::size(P::kCarPaints)]),
                 {{0, -s.y / 2, 0}, q});
    } else if (kind == "deck") {
        // Unlike PlatformDeck, this one has a painted edge and no rails.
        b.Box({}, s, P::kDeck);
        Outline(b, s.y / 2 + kPaintLift, {s.x, s.z}, kLineWidth, P::kHazardYellow);
    } else
        Wall(b, s);
    // Assigning through the reference also fills the cache slot.
    mesh = b.Build();
    return mesh;
}

// The striped bands mark the two ends the bus drives over: each is 0.6 m long and starts 0.1 m in
// from the edge, so on a 12 m deck one spans z = 5.3 to 5.9.
std::shared_ptr<const engine::Mesh> ParkingProps::PlatformDeck(Vector3 size) {
    MeshBuilder b;
    b.Box({}, size, P::kDeck);
    for (const float end : {-1.0f, 1.0f})
        engine::KerbProp::Striped(b, {0, size.y / 2 + kPaintLift / 2, end * (size.z / 2 - kLineWidth * 2)},
                                  {size.x, kPaintLift, kLineWidth * 3}, BarrierProp::kStripe, P::kHazardYellow,
                                  P::kHazardBlack);
    Rails(b, size);
    return b.Build();
}

// A dashed outline with a solid one at 60% of its size inside. The paint lies just above the
// bottom of the box, so the box has to stand on the floor.
std::shared_ptr<const engine::Mesh> ParkingProps::PadMarking(Vector3 size) {
    MeshBuilder b;
    const float floor = -size.y / 2 + kPaintLift;
    Outline(b, floor, {size.x, size.z}, kPadLine, P::kYellowPaint, kPadDash);
    Outline(b, floor, {size.x * 0.6f, size.z * 0.6f}, kPadLine, P::kYellowPaint);
    return b.Build();
}

std::shared_ptr<const engine::Mesh> ParkingProps::FinishPaint(Vector3 size) {
    MeshBuilder b;
    const float floor = -size.y / 2 + kPaintLift;
    b.Decal({0, floor - kPaintLift / 2, 0}, {size.x - kLineWidth, size.z - kLineWidth}, P::kGoalPaint);
    Outline(b, floor, {size.x, size.z}, kLineWidth * 1.5f, P::kLinePaint);
    return b.Build();
}

std::shared_ptr<const engine::Mesh> ParkingProps::FinishMarker(Vector3 size) {
    MeshBuilder b;
    const float floor = -size.y / 2;
    // A downward arrow floating over the bay, and a light post at each corner.
    b.Cone({0, floor + kMarkerHeight + kMarkerSize, 0}, kMarkerSize, 0, kMarkerSize * 1.4f, kFinishLight, 8,
           engine::Quaternion::AngleAxis(180, Vector3::right()));
    // The arrow's shaft spans 7.4 to 9.08 m above the floor, starting at the very height the cone
    // is placed at.
    b.Box({0, floor + kMarkerHeight + kMarkerSize * 1.6f, 0},
          {kMarkerSize * 0.7f, kMarkerSize * 1.2f, kMarkerSize * 0.7f}, kFinishLight);
    for (const float x : {-0.5f, 0.5f})
        for (const float z : {-0.5f, 0.5f})
            b.Cylinder({x * size.x, floor + kPostHeight / 2, z * size.z}, 0.12f, kPostHeight, kFinishLight, 8);
    return b.Build();
}

// Four thin upright panels without a top. They are white here because the green tint and its
// transparency come from the material set in AddChild.
std::shared_ptr<const engine::Mesh> ParkingProps::FinishGlow(Vector3 size) {
    MeshBuilder b;
    const float y = -size.y / 2 + kGlowHeight / 2;
    for (const float side : {-0.5f, 0.5f}) {
        b.Box({side * size.x, y, 0}, {0.02f, kGlowHeight, size.z}, Color::white());
        b.Box({0, y, side * size.z}, {size.x, kGlowHeight, 0.02f}, Color::white());
    }
    return b.Build();
}

// Run it once on a root whose objects exist already: they are matched by name and index, and one
// that is not found is skipped. Each run creates a new bay.
void ParkingProps::Dress(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level) {
    const auto named = [&](const std::string& name) { return root.Find(name); };
    for (std::size_t i = 0; i < level.walls.size(); ++i)
        if (auto* wall = named("Wall" + std::to_string(i))) Show(*wall, Prop(level.walls[i].kind, level.walls[i].size));
    // Adding the level's index varies the parked cars between levels as well as within one: hurdle
    // 2 of level 5 gets variant 7.
    for (std::size_t i = 0; i < level.hurdles.size(); ++i)
        if (auto* hurdle = named("Hurdle" + std::to_string(i)))
            Show(*hurdle, Prop(level.hurdles[i].kind, level.hurdles[i].size, static_cast<int>(i) + level.index));
    // Blockers are drawn as gates whatever kind their box names.
    for (const auto& blocker : level.blockers)
        if (auto* object = named(blocker.name)) Show(*object, Prop("gate", blocker.box.size));
    for (const auto& platform : level.platforms)
        if (auto* object = named(platform.name)) Show(*object, PlatformDeck(platform.box.size));
    for (std::size_t i = 0; i < level.triggers.size(); ++i)
        if (auto* pad = named("Trigger" + std::to_string(i))) Show(*pad, PadMarking(level.triggers[i].box.size), false);
    // The finish trigger is a small box at the bay's inner end; the bay it
    // stands in is what the player is shown.
    if (auto* finish = named(ParkingLevelBuilder::kFinishName)) Show(*finish, PadMarking(level.finish.size), false);
    // The bay is posed within the root, and marker and glow hang under it to share its place and
    // turn.
    auto& bay = scene.CreateObject(kFinishBayName, &root);
    bay.transform().SetLocalPosition(level.bay.center);
    bay.transform().SetLocalRotation(engine::Quaternion::Euler(0, level.bay.yaw, 0));
    Show(bay, FinishPaint(level.bay.size), false);
    AddChild(scene, bay, kFinishMarkerName, FinishMarker(level.bay.size), Color::white(), kFinishEmission);
    AddChild(scene, bay, kFinishGlowName, FinishGlow(level.bay.size), kGlowTint, kGlowEmission);
    auto* ground = named(ParkingLevelBuilder::kGroundName);
    const auto* box = ground ? ground->GetComponent<engine::BoxCollider>() : nullptr;
    // Without a ground collider there is no size to build from, so ground, markings and scenery
    // are all left out; the finish is dressed by then.
    if (!box) return;
    // One side stands for both, so the ground is taken to be square.
    const float side = box->size().x;
    // Adds the renderer with no mesh, so the next line can set its material; the mesh is left to
    // the deferred build.
    Show(*ground, nullptr, false);
    ground->GetComponent<engine::MeshRenderer>()->material.checkerSize = LotScenery::kTile;
    ground->AddComponent<engine::DeferredMesh>().build = [side] { return LotScenery::Ground(side); };
    auto& markings = scene.CreateObject(kGroundMarkingsName, ground);
    Show(markings, nullptr, false);
    // Captures the level by value, because the build runs later, when the caller's level may be
    // gone.
    markings.AddComponent<engine::DeferredMesh>().build = [level, side] { return LotScenery::Markings(level, side); };
    auto& scenery = scene.CreateObject(kSceneryName, &root);
    scenery.AddComponent<engine::MeshRenderer>();
    scenery.AddComponent<engine::DeferredMesh>().build = [level, side] {
        return LotScenery::Surroundings(level, side);
    };
}

}  // namespace parking
