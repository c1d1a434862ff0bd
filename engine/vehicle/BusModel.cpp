/*
 * Builds the meshes of a bus from its BusSpec and hangs them on scene objects. LayoutOf turns size
 * and kind into heights, nose and door positions, and the mesh functions read those same numbers,
 * so body, glass and trim meet at shared edges. Dress drives the scene side: it runs DressPart
 * once for a whole bus, or once per half when there is a rear section, and then adds the wheels.
 * Meshes of both halves use whole-bus coordinates, with z forward from the middle of the length
 * and y up from the ground.
 */
#include "engine/vehicle/BusModel.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

using P = WorldPalette;

constexpr Color kDefaultStripe = Color::white();
constexpr Color kBellows{0.12f, 0.12f, 0.13f, 1};
constexpr Color kRoofUnit{0.78f, 0.8f, 0.82f, 1};
constexpr Color kSign{1, 0.62f, 0.1f, 1};
constexpr Color kHeadlampGlow{0.35f, 0.33f, 0.28f, 1};

// Kinds by size: a double-decker is tall, an articulated bus long, a
// minibus short, a coach high-floored.
constexpr float kDoubleDeckerHeight = 4;
constexpr float kArticulatedLength = 16;
constexpr float kMinibusLength = 9.5f;
constexpr float kCoachHeight = 3.4f;

// A wheel of 0.5 m radius puts the body's lower edge 0.275 m above the ground.
constexpr float kClearanceShare = 0.55f;  // of the wheel radius
constexpr float kGlassInset = 0.03f;      // metres in from the body's sides
constexpr float kPillarSpacing = 1.4f;
constexpr float kPillarWidth = 0.1f;
constexpr float kPillarDepth = 0.04f;
// Keeps trim faces out of the body's own plane, where the two would flicker; layers that lie on
// each other use growing multiples of it.
constexpr float kProud = 0.01f;  // trim stands this far off the body
constexpr float kStripeHeight = 0.16f;
constexpr float kDoorWidth = 1.15f;
constexpr float kDoorSeam = 0.04f;
constexpr float kDoorShade = 0.6f;  // door glass is the window colour darkened
constexpr float kBumperHeight = 0.32f;
constexpr float kBumperDepth = 0.14f;
constexpr float kLampHeight = 0.16f;
constexpr float kLampWidth = 0.36f;
constexpr float kLampDepth = 0.03f;
constexpr float kLampFromSide = 0.32f;
constexpr float kMirrorReach = 0.28f;
constexpr Vector3 kMirrorSize{0.07f, 0.38f, 0.16f};
constexpr float kMirrorHeightShare = 0.5f;  // below the driver's eyes, clear of the view ahead
constexpr float kSignHeight = 0.28f;
constexpr float kSignWidthShare = 0.6f;
// The air-conditioning unit on a city bus's roof: shares of width and length, metres tall.
constexpr Vector3 kRoofUnitSize{0.6f, 0.3f, 0.2f};
constexpr float kBellowsGap = 0.9f;
// Places the joint only when the spec itself is not articulated() but the bus is long enough to be
// drawn as such.
constexpr float kArticulationShare = 0.56f;  // of the length, the front half's share
constexpr float kTyreWidth = 0.32f;
constexpr float kHubShare = 0.55f;
constexpr float kLugShare = 0.18f;
constexpr int kWheelSegments = 14;

// Measurements in metres on the bus's own axes, shared by the mesh functions. An upperBelt of 0 is
// the mark for a single deck.
struct Layout {
    float length, width, height, clearance;
    float belt;       // lower edge of the (lower) windows
    float glassTop;   // upper edge of the (lower) windows
    float upperBelt;  // double-decker's upper windows, else 0
    float upperTop;
    float nose;                // how far the windscreen leans back at the top, metres
    float noseFrom;            // the height it starts leaning from
    std::vector<float> doors;  // door centres along z, on the right (+x) side
};

Layout LayoutOf(const BusSpec& bus) {
    const float l = bus.length, h = bus.height;
    // Starts with the values a city bus and an articulated bus keep: at 3 m tall, windows run from
    // 1.08 to 2.58 m. A zero nose leaves the windscreen upright. The initialisers follow the order
    // of Layout's fields, so a new field must be slotted in here too.
    Layout a{l, bus.width, h, bus.wheelRadius * kClearanceShare, h * 0.36f, h * 0.86f, 0, 0, 0, h, {}};
    switch (BusModel::KindOf(bus)) {
        case BusModel::Kind::Minibus:
            a.nose = 0.9f;
            a.noseFrom = h * 0.42f;
            a.doors = {l / 2 - 1.4f};
            break;
        // On a 12 m bus the doors are centred at z 4.9 and -1.2.
        case BusModel::Kind::CityBus: a.doors = {l / 2 - 1.1f, -0.1f * l}; break;
        case BusModel::Kind::Coach:
            a.belt = h * 0.46f;
            a.glassTop = h * 0.9f;
            a.nose = 0.35f;
            a.noseFrom = h * 0.5f;
            a.doors = {l / 2 - 1.1f, -0.12f * l};
            break;
        case BusModel::Kind::DoubleDecker:
            a.belt = h * 0.24f;
            a.glassTop = h * 0.45f;
            a.upperBelt = h * 0.55f;
            a.upperTop = h * 0.88f;
            a.doors = {l / 2 - 1.1f};
            break;
        case BusModel::Kind::Articulated: a.doors = {l / 2 - 1.1f, l * 0.12f, -l * 0.3f}; break;
    }
    return a;
}

// The windscreen line: how far forward the bus reaches at height y.
float FrontAt(const Layout& a, float front, float y) {
    // A coach 3.6 m tall leans from 1.8 m up, so at 2.7 m, halfway to the roof, its front is 0.175
    // m further back. Below noseFrom the front is upright.
    if (a.nose <= 0 || y <= a.noseFrom) return front;
    return front - a.nose * std::clamp((y - a.noseFrom) / (a.height - a.noseFrom), 0.0f, 1.0f);
}

// A slice of the body between two heights, from `rear` to `front` along z,
// inset from the sides: a side profile extruded across the bus.
void Band(MeshBuilder& b, const Layout& a, float rear, float front, bool hasNose, float y0, float y1, float inset,
          Color color) {
    const auto at = [&](float y) { return hasNose ? FrontAt(a, front, y) : front; };
    // Points go round the side profile in order, starting at the lower rear. The inset shortens
    // the ends as well as the sides, so glass is also recessed at the windscreen and the rear.
    std::vector<Vector2> profile{{rear + inset, y0}, {at(y0) - inset, y0}};
    // The bend needs a point of its own when it falls inside the band; without it the front edge
    // would run straight from y0 to y1 and cut the corner. On a minibus and a coach this happens
    // in the window band.
    if (hasNose && a.noseFrom > y0 && a.noseFrom < y1) profile.push_back({front - inset, a.noseFrom});
    profile.push_back({at(y1) - inset, y1});
    profile.push_back({rear + inset, y1});
    // Profile x runs along the bus: a quarter turn lays it along +z.
    b.Extrusion(profile, a.width - 2 * inset, color, {{}, Quaternion::AngleAxis(-90, Vector3::up())});
}

struct Section {
    float rear, front;
    bool hasNose;
};

using Part = BusModel::Part;

float JointOf(const BusSpec& bus, const Layout& a) {
    // KindOf goes by size alone, so a long bus whose spec has no joint still needs a place for its
    // bellows. At 18 m that is 9 - 10.08 = -1.08.
    return bus.articulated() ? bus.jointZ() : a.length / 2 - a.length * kArticulationShare;
}

// Whether what stands at `z` along the bus belongs to the part being built.
bool InPart(const BusSpec& bus, const Layout& a, Part part, float z) {
    if (part == Part::Whole) return true;
    // Both comparisons are true for something ahead of the joint on the front part, and both false
    // behind it on the rear part. A z exactly at the joint counts as rear.
    return (z > JointOf(bus, a)) == (part == Part::Front);
}

std::vector<Section> SectionsOf(const BusSpec& bus, const Layout& a, Part part) {
    if (BusModel::KindOf(bus) != BusModel::Kind::Articulated) return {{-a.length / 2, a.length / 2, true}};
    const float joint = JointOf(bus, a);
    std::vector<Section> sections;
    // Each half stops half the bellows gap short of the joint. With the joint at -1, the front
    // half begins at -0.55 and the rear half ends at -1.45.
    if (part != Part::Rear) sections.push_back({joint + kBellowsGap / 2, a.length / 2, true});
    if (part != Part::Front) sections.push_back({-a.length / 2, joint - kBellowsGap / 2, false});
    return sections;
}

void Pillars(MeshBuilder& b, const Layout& a, const Section& s, float y0, float y1, Color color) {
    // The terms put the pillar's centre 2 cm in from the side. Being 4 cm deep, it ends flush with
    // the body outside and reaches 1 cm behind the glass inside, so the glass does not cover it.
    const float x = a.width / 2 - kGlassInset + kPillarDepth / 2 - kProud;
    // The limit uses the front at the top of the windows, where a sloping nose is furthest back,
    // so no pillar pokes through the windscreen. A 12 m city bus gets 8 pairs, from z -4.6 to 5.2.
    for (float z = s.rear + kPillarSpacing; z < FrontAt(a, s.front, y1) - kPillarSpacing / 2; z += kPillarSpacing)
        for (const float side : {-1.0f, 1.0f})
            b.Box({side * x, (y0 + y1) / 2, z}, {kPillarDepth, y1 - y0, kPillarWidth}, color);
}

void Stripe(MeshBuilder& b, const Layout& a, const Section& s, float y, Color color) {
    // The box is centred 1 cm outside the side and 2 cm thick, so its inner face lies on the body.
    // The given y is the stripe's middle, not its lower edge.
    for (const float side : {-1.0f, 1.0f})
        b.Box({side * (a.width / 2 + kProud), y, (s.rear + s.front) / 2}, {kProud * 2, kStripeHeight, s.front - s.rear},
              color);
}

void Doors(MeshBuilder& b, const BusSpec& bus, const Layout& a, Part part, Color glass) {
    const float top = a.glassTop - kStripeHeight;
    // Leaves 4 cm of body showing under the door.
    const float bottom = a.clearance + kProud * 4;
    const Color shade{glass.r * kDoorShade, glass.g * kDoorShade, glass.b * kDoorShade, 1};
    for (const float z : a.doors) {
        if (!InPart(bus, a, part, z)) continue;
        b.Box({a.width / 2 + kProud, (top + bottom) / 2, z}, {kProud * 2, top - bottom, kDoorWidth}, shade);
        // The seam stands 3 cm off the body against the door's 2 cm, so it stays visible as a dark
        // line down the middle of the door.
        b.Box({a.width / 2 + kProud * 2, (top + bottom) / 2, z}, {kProud * 2, top - bottom, kDoorSeam}, P::kTyre);
    }
}

void Ends(MeshBuilder& b, const Layout& a, Part part) {
    const float y = a.clearance + kBumperHeight / 2;
    // The front end is built for Front and Whole, the rear end for Rear and Whole, so two halves
    // together carry exactly what a whole bus does.
    if (part != Part::Rear) {
        b.Box({0, y, a.length / 2 + kBumperDepth / 2}, {a.width * 0.98f, kBumperHeight, kBumperDepth}, P::kBumper);
        for (const float side : {-1.0f, 1.0f})
            b.Box({side * (a.width / 2 + kMirrorReach), a.height * kMirrorHeightShare, a.length / 2 - kMirrorSize.z},
                  kMirrorSize, P::kBumper);
    }
    if (part == Part::Front) return;
    b.Box({0, y, -a.length / 2 - kBumperDepth / 2}, {a.width * 0.98f, kBumperHeight, kBumperDepth}, P::kBumper);
    // Centred two lamp heights above the bumper, the tail lamps sit directly on top of the brake
    // lamps, which DressPart raises by one.
    for (const float side : {-1.0f, 1.0f})
        b.Box({side * (a.width / 2 - kLampFromSide), a.clearance + kBumperHeight + kLampHeight * 2,
               -a.length / 2 - kLampDepth / 2},
              {kLampWidth, kLampHeight, kLampDepth}, P::kTailLamp);
}

// A lamp's ends (1 the front, -1 the back) that lie on the part being built.
std::vector<float> EndsOn(Part part, std::initializer_list<float> ends) {
    std::vector<float> kept;
    // An end of 1 goes with Front and -1 with Rear, while Whole keeps both. The result is empty
    // when a lamp has no end on this part.
    for (const float end : ends)
        if (part == Part::Whole || (end > 0) == (part == Part::Front)) kept.push_back(end);
    return kept;
}

// A box per given side at the bus's front or back, at lamp height.
std::shared_ptr<const Mesh> Lamps(const Layout& a, std::initializer_list<float> sides, const std::vector<float>& ends,
                                  float raise, float fromSide, Color color) {
    MeshBuilder b;
    // The boxes rest against the body's end plane, half a lamp depth out. `raise` counts lamp
    // heights from the bumper's top to the lamp's centre, so 0.5 stands the lamp right on the
    // bumper.
    for (const float end : ends)
        for (const float side : sides)
            b.Box({side * (a.width / 2 - fromSide), a.clearance + kBumperHeight + kLampHeight * raise,
                   end * (a.length / 2 + kLampDepth / 2)},
                  {kLampWidth, kLampHeight, kLampDepth}, color);
    return b.Build();
}

// On a city bus's roof; an articulated bus carries it on its front section.
void RoofUnit(MeshBuilder& b, const BusSpec& bus, const Layout& a) {
    const BusModel::Kind kind = BusModel::KindOf(bus);
    if (kind != BusModel::Kind::CityBus && kind != BusModel::Kind::Articulated) return;
    // The unit is sized and centred on the stretch that carries it. A 12 m city bus gets one 2.4 m
    // long at z 0, while an articulated bus measures only from the joint forward, so the unit
    // never spans the bellows.
    const float rear = kind == BusModel::Kind::Articulated ? JointOf(bus, a) : -a.length / 2;
    const float span = a.length / 2 - rear;
    b.Box({0, a.height + kRoofUnitSize.y / 2, (rear + a.length / 2) / 2},
          {a.width * kRoofUnitSize.x, kRoofUnitSize.y, span * kRoofUnitSize.z}, kRoofUnit);
}

void AddPart(Scene& scene, GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh, Color tint,
             Color emission = Color::clear()) {
    auto& part = scene.CreateObject(name, &parent);
    auto& renderer = part.AddComponent<MeshRenderer>();
    renderer.shape = std::move(mesh);
    renderer.material.color = tint;
    renderer.material.emission = emission;
}

std::vector<Vector3> StandingWheels(const BusSpec& bus) {
    const float pivot = bus.pivotAxleZ();
    std::vector<float> axles{bus.frontAxleZ()};
    // A count other than 1 gives two axles spread evenly about the pivot: pivot -3 with spacing
    // 1.4 puts them at -2.3 and -3.7.
    if (bus.rearAxles == 1)
        axles.push_back(pivot);
    else
        axles.insert(axles.end(), {pivot + bus.tandemSpacing / 2, pivot - bus.tandemSpacing / 2});
    if (bus.articulated()) axles.push_back(bus.rearAxleZ());
    std::vector<Vector3> wheels;
    for (const float z : axles)
        for (const float x : {-bus.track / 2, bus.track / 2}) wheels.push_back({x, bus.wheelRadius, z});
    return wheels;
}

}  // namespace

BusModel::Kind BusModel::KindOf(const BusSpec& bus) {
    // The order of the tests decides buses that fit several kinds. Height wins first, so an 18 m
    // bus 4.2 m tall is a double-decker, and length comes before the coach test, so a 9 m bus 3.5
    // m tall is a minibus.
    if (bus.height >= kDoubleDeckerHeight) return Kind::DoubleDecker;
    if (bus.length >= kArticulatedLength) return Kind::Articulated;
    if (bus.length < kMinibusLength) return Kind::Minibus;
    if (bus.height >= kCoachHeight) return Kind::Coach;
    return Kind::CityBus;
}

Color BusModel::ParseColor(const std::string& hex, Color fallback) {
    constexpr std::size_t kLength = 7;  // "#RRGGBB"
    constexpr int kBase = 16;
    constexpr float kChannelMax = 255;
    if (hex.size() != kLength || hex[0] != '#') return fallback;
    char* end = nullptr;
    const long value = std::strtol(hex.c_str() + 1, &end, kBase);
    // strtol stops at the first character that is not a hex digit, so stopping short of the end
    // means a bad colour: "#12G456" stops at the G and gives the fallback.
    if (end != hex.c_str() + kLength) return fallback;
    // For "#FF8000" the shifts pick out 255, 128 and 0, giving 1, about 0.5 and 0.
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / kChannelMax; };
    return {channel(16), channel(8), channel(0), 1};
}

Color BusModel::PaintOf(const BusSpec& bus) { return ParseColor(bus.bodyColor, P::kBusPaint); }

BusModel::Panels BusModel::PanelsOf(const BusSpec& bus) {
    const Layout a = LayoutOf(bus);
    // The lower panel ends at the stripe's middle line, matching the height TrimMesh passes to
    // Stripe. The roof band starts above the topmost row of windows, on one deck or two.
    return {a.clearance, a.belt - kStripeHeight, a.upperBelt > 0 ? a.upperTop : a.glassTop, a.height};
}

std::shared_ptr<const Mesh> BusModel::BodyMesh(const BusSpec& bus, Part part) {
    const Layout a = LayoutOf(bus);
    const Color white = Color::white();
    MeshBuilder b;
    for (const Section& s : SectionsOf(bus, a, part)) {
        // The body is stacked from bands with the window heights left open. Only pillars stand
        // there, and TrimMesh fills the openings with inset glass between the same heights, so
        // both must change together.
        Band(b, a, s.rear, s.front, s.hasNose, a.clearance, a.belt, 0, white);
        Pillars(b, a, s, a.belt, a.glassTop, white);
        if (a.upperBelt <= 0) {
            Band(b, a, s.rear, s.front, s.hasNose, a.glassTop, a.height, 0, white);
            continue;
        }
        // Two decks need a further solid band between the lower and upper windows.
        Band(b, a, s.rear, s.front, s.hasNose, a.glassTop, a.upperBelt, 0, white);
        Pillars(b, a, s, a.upperBelt, a.upperTop, white);
        Band(b, a, s.rear, s.front, s.hasNose, a.upperTop, a.height, 0, white);
    }
    return b.Build();
}

std::shared_ptr<const Mesh> BusModel::TrimMesh(const BusSpec& bus, Part part) {
    const Layout a = LayoutOf(bus);
    const Color glass = ParseColor(bus.windowColor, P::kVehicleGlass);
    const Color stripe = ParseColor(bus.stripeColor, kDefaultStripe);
    MeshBuilder b;
    for (const Section& s : SectionsOf(bus, a, part)) {
        Band(b, a, s.rear, s.front, s.hasNose, a.belt, a.glassTop, kGlassInset, glass);
        if (a.upperBelt > 0) Band(b, a, s.rear, s.front, s.hasNose, a.upperBelt, a.upperTop, kGlassInset, glass);
        Stripe(b, a, s, a.belt - kStripeHeight, stripe);
    }
    // The bellows turns with the rear section, whose front it closes.
    if (KindOf(bus) == Kind::Articulated && part != Part::Front)
        b.Box({0, (a.clearance + a.height) / 2, JointOf(bus, a)},
              {a.width * 0.92f, a.height - a.clearance, kBellowsGap + 0.1f}, kBellows);
    if (part != Part::Rear) {
        // The sign sits just above the top windows, and its z is taken at its own middle height so
        // that it follows a windscreen that leans back.
        const float signBottom = (a.upperBelt > 0 ? a.upperTop : a.glassTop) + kProud;
        b.Box({0, signBottom + kSignHeight / 2, FrontAt(a, a.length / 2, signBottom + kSignHeight / 2) + kProud},
              {a.width * kSignWidthShare, kSignHeight, kProud * 2}, kSign);
        RoofUnit(b, bus, a);
    }
    Doors(b, bus, a, part, glass);
    Ends(b, a, part);
    return b.Build();
}

std::shared_ptr<const Mesh> BusModel::WheelMesh(float radius) {
    // Along the wheel object's x axis, its axle.
    const Quaternion axle = Quaternion::AngleAxis(90, Vector3::forward());
    MeshBuilder b;
    b.Cylinder({}, radius, kTyreWidth, P::kTyre, kWheelSegments, axle);
    // The hub is 2 cm wider than the tyre and the lug 4 cm wider, so each shows 1 cm beyond the
    // one before it on both faces.
    b.Cylinder({}, radius * kHubShare, kTyreWidth + kProud * 2, P::kHub, kWheelSegments, axle);
    // A lug on each face shows the wheel turning.
    b.Box({0, radius * kHubShare * 0.6f, 0}, {kTyreWidth + kProud * 4, radius * kLugShare, radius * kLugShare},
          P::kTyre);
    return b.Build();
}

namespace {

// One part's body, trim and lamps under `holder`.
void DressPart(Scene& scene, GameObject& holder, const BusSpec& entry, Part part) {
    const Layout a = LayoutOf(entry);
    const auto lamp = [&](const char* name, std::initializer_list<float> sides, std::initializer_list<float> ends,
                          float raise, float fromSide, Color color, Color emission = Color::clear()) {
        // Skipping an empty set keeps meshless objects out of the scene: a front part gets no
        // brake lamps and a rear part no headlamps. Indicators have an end on both, so each half
        // gets its own object of the same name.
        const std::vector<float> kept = EndsOn(part, ends);
        if (!kept.empty())
            AddPart(scene, holder, name, Lamps(a, sides, kept, raise, fromSide, color), Color::white(), emission);
    };
    AddPart(scene, holder, BusModel::kBodyName, BusModel::BodyMesh(entry, part), BusModel::PaintOf(entry));
    AddPart(scene, holder, BusModel::kTrimName, BusModel::TrimMesh(entry, part), Color::white());
    lamp(BusModel::kHeadlampsName, {-1, 1}, {1}, 0.5f, kLampFromSide, P::kHeadlamp, kHeadlampGlow);
    lamp(BusModel::kBrakeLampsName, {-1, 1}, {-1}, 1, kLampFromSide, P::kBrakeLamp);
    // Moved in by one lamp width, the indicators sit edge to edge with the headlamps in front and
    // the brake lamps behind.
    lamp(BusModel::kLeftIndicatorName, {-1}, {1, -1}, 0.5f, kLampFromSide + kLampWidth, P::kIndicator);
    lamp(BusModel::kRightIndicatorName, {1}, {1, -1}, 0.5f, kLampFromSide + kLampWidth, P::kIndicator);
}

}  // namespace

GameObject* BusModel::FindPart(const GameObject& bus, const std::string& name) {
    // The bus object is searched first, so a name present on both halves gives the front one. Rear
    // parts lie one level deeper, under the holder Dress creates in the rear section.
    if (GameObject* part = bus.Find(name)) return part;
    for (GameObject* child : bus.children())
        if (GameObject* part = child->Find(std::string(kRearModelName) + "/" + name)) return part;
    return nullptr;
}

void BusModel::Dress(Scene& scene, GameObject& bus, const BusSpec& entry, const std::vector<GameObject*>& wheels,
                     GameObject* rearSection) {
    if (!rearSection) {
        DressPart(scene, bus, entry, Part::Whole);
    } else {
        DressPart(scene, bus, entry, Part::Front);
        // Placed as on the whole bus, the rear parts turn about the joint with the section.
        auto& holder = scene.CreateObject(kRearModelName, rearSection);
        // Cancels the joint's offset, which relies on the section's origin being at the joint.
        // With the joint at -1, the holder sits at +1, and a bumper modelled at z -9 lands 8 m
        // behind the joint.
        holder.transform().SetLocalPosition({0, 0, -entry.jointZ()});
        DressPart(scene, holder, entry, Part::Rear);
    }
    // One mesh is built and shared by all the wheels.
    const auto wheel = WheelMesh(entry.wheelRadius);
    if (!wheels.empty()) {
        for (GameObject* object : wheels) AddPart(scene, *object, kWheelModelName, wheel, Color::white());
        return;
    }
    for (const Vector3& at : StandingWheels(entry)) {
        auto& object = scene.CreateObject(kWheelModelName, &bus);
        object.transform().SetLocalPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.shape = wheel;
    }
}

}  // namespace engine
