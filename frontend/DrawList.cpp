/*
 * Turns the scenes' active objects into a flat list of DrawItems. An object with an enabled
 * renderer is drawn by its own look; otherwise its colliders are drawn as simple shapes coloured
 * by the role RoleOf gives them. Items hold the address of a shared mesh pointer, kept in the
 * renderer, primitives_, cars_ or colliderMeshes_, so those entries must stay in place while the
 * list is used. Every item gets its mesh and model before Bound works out its culling volumes.
 */
#include "frontend/DrawList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/FrontEndHints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPalette.h"
#include "engine/vehicle/CarModel.h"
#include "engine/vehicle/Vehicle.h"

namespace frontend {
namespace {

using Palette = engine::WorldPalette;

constexpr engine::Color kTriggerMark{1, 0.95f, 0.6f, 0.45f};
constexpr engine::Color kFinish{0.2f, 0.85f, 0.35f, 0.6f};
constexpr engine::Color kFinishGlow{0.1f, 0.6f, 0.2f, 1};
constexpr float kGroundTop = 0.05f;
constexpr float kGroundArea = 400;
// Markings float this far above the pad's floor, clear of the ground's depth.
constexpr float kMarkLift = 0.02f;
constexpr float kMarkThickness = 0.01f;
constexpr int kRoundSegments = 16;

// The casts matter because tolower is undefined for negative char values, which non-ASCII bytes
// can be.
bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Whether `text` holds the lower-case `word` in any case.
bool Holds(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), SameLetter) != text.end();
}

// Matches parts of words in the name or the tag, so "CarLift_2" counts as a "lift". The words must
// be in lower case.
bool Named(const engine::GameObject& object, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return Holds(object.name(), w) || Holds(object.tag, w); });
}

// A collider under a drawn object is that look's shape (a city block's kerb
// and buildings): drawn again in a colour by its role, it would only hide the
// look behind the same faces.
bool ShapeOfParent(const engine::GameObject& object) {
    // Only the direct parent counts; a drawn object further up does not hide the collider.
    const auto* parent = object.parent();
    const auto* renderer = parent ? parent->GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer && renderer->enabled();
}

// Starts at the object itself and climbs to the root, so any part of a vehicle is found.
bool InVehicle(const engine::GameObject& object) {
    for (const auto* o = &object; o; o = o->parent())
        if (o->GetComponent<engine::Vehicle>()) return true;
    return false;
}

// The world bounding sphere and box of a mesh's box under a pose.
void Bound(DrawItem& item, const engine::Mesh& mesh, engine::Vector3 scale) {
    // Needs item.model set, and `scale` must be the total scale inside that model.
    const engine::Vector3 middle = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
    const engine::Vector3 half = (mesh.boundsMax - mesh.boundsMin) * 0.5f;
    item.centre = item.model.TransformPoint(middle);
    // Turning does not change the half diagonal's length, so the scale alone is enough: half sizes
    // 1, 2, 2 at scale one give radius 3.
    item.radius = half.Scaled(scale).Length();
    const Matrix4& m = item.model;
    // Absolute values add up each axis's greatest reach, giving a box aligned to the world. A cube
    // of half size 1 turned 45° about y reaches 0.707 + 0.707, about 1.41, along x.
    const auto across = [&](int row) {
        return std::abs(m.at(row, 0)) * half.x + std::abs(m.at(row, 1)) * half.y + std::abs(m.at(row, 2)) * half.z;
    };
    item.extent = {across(0), across(1), across(2)};
}

// Merged geometry bakes the tint into 8-bit vertex colours, which cannot hold more.
bool WithinOne(engine::Color c) { return c.r <= 1 && c.g <= 1 && c.b <= 1; }

Matrix4 ObjectPose(const engine::Transform& t) { return Matrix4::Pose(t.position(), t.rotation(), t.lossyScale()); }

// Hashing the name keeps a car's paint the same from frame to frame without storing it; cars of
// the same name share a colour.
engine::Color CarColour(const engine::GameObject& object) {
    return Palette::kCarPaints[std::hash<std::string>{}(object.name()) % std::size(Palette::kCarPaints)];
}

}  // namespace

DrawList::DrawList() {
    engine::MeshBuilder builder;
    // Primitives are built white and at unit size, so an item's tint becomes their colour and its
    // scale their size. Several names share one mesh: a capsule, for one, is drawn as the
    // cylinder.
    primitives_[engine::MeshRenderer::kBoxMesh] =
        builder.Box({}, engine::Vector3::one(), engine::Color::white()).Build();
    primitives_["cube"] = primitives_[engine::MeshRenderer::kBoxMesh];
    primitives_["sphere"] = builder.Sphere({}, 0.5f, engine::Color::white()).Build();
    primitives_["cylinder"] = builder.Cylinder({}, 0.5f, 1, engine::Color::white(), kRoundSegments).Build();
    primitives_["capsule"] = primitives_["cylinder"];
    primitives_["plane"] = builder.Decal({}, {1, 1}, engine::Color::white()).Build();
    primitives_["quad"] = primitives_["plane"];
    for (int shape = 0; shape < engine::CarModel::kShapeCount; ++shape)
        cars_.push_back(engine::CarModel::Build(static_cast<engine::CarModel::Shape>(shape), engine::Vector3::one(),
                                                engine::Color::white()));
}

// Compares names without regard to case; std::equal also checks the lengths, so "Cube" matches
// "cube" but "cub" does not. An unknown name gets the box. Callers keep the returned reference's
// address, so primitives_ must not lose entries after construction.
const std::shared_ptr<const engine::Mesh>& DrawList::Primitive(const std::string& name) const {
    const auto it = std::find_if(primitives_.begin(), primitives_.end(), [&](const auto& entry) {
        return std::equal(name.begin(), name.end(), entry.first.begin(), entry.first.end(), SameLetter);
    });
    return it != primitives_.end() ? it->second : primitives_.at(engine::MeshRenderer::kBoxMesh);
}

void DrawList::Gather(const std::vector<engine::Scene*>& scenes, std::vector<DrawItem>& items) {
    items.clear();
    for (const auto* scene : scenes)
        for (const auto& owned : scene->objects()) {
            const engine::GameObject& object = *owned;
            if (!object.activeInHierarchy()) continue;
            if (const auto* renderer = object.GetComponent<engine::MeshRenderer>(); renderer && renderer->enabled()) {
                AddRenderer(*renderer, items);
                // A drawn object's own colliders are skipped, as they would cover its look. One
                // whose renderer is disabled goes on to the collider path.
                continue;
            }
            if (InVehicle(object) || ShapeOfParent(object)) continue;
            for (const auto& component : object.components())
                if (const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
                    collider && collider->enabled())
                    AddCollider(*collider, items);
        }
}

void DrawList::AddRenderer(const engine::MeshRenderer& renderer, std::vector<DrawItem>& items) const {
    const auto& t = renderer.gameObject().transform();
    DrawItem item;
    // A mesh set in `shape` goes before the named primitive. It carries its own dimensions, so the
    // renderer's `size` applies only to primitives.
    item.mesh = renderer.shape ? &renderer.shape : &Primitive(renderer.mesh);
    const engine::Vector3 size = renderer.shape ? engine::Vector3::one() : renderer.size;
    item.model = ObjectPose(t) * Matrix4::Scale(size);
    const engine::Material& material = renderer.drawnMaterial();
    item.tint = material.color;
    item.emission = material.emission;
    item.texture = material.mainTexture;
    item.castShadows = renderer.castShadows;
    item.checker = material.checkerSize;
    item.transparent = material.color.a < 1;
    // The room a mesh mirrors is its own, even when its look is shared.
    if (renderer.material.reflection && renderer.material.reflectivity > 0) {
        item.reflection = renderer.material.reflection;
        item.reflectivity = renderer.material.reflectivity;
    }
    item.source = &renderer;
    // Textured and mirroring meshes keep a draw of their own: a merge has one look.
    item.batchable = !item.transparent && !item.texture && !item.reflection && WithinOne(item.tint) &&
                     !InVehicle(renderer.gameObject());
    Bound(item, **item.mesh, t.lossyScale().Scaled(size));
    items.push_back(item);
}

// The order of the tests decides. Triggers come first, so one with a hazard tag is still a mark on
// the floor. Hazards come before bodies, so one that physics moves is a hurdle and not a car.
// Kinematic bodies fall through to the name tests.
DrawList::Role DrawList::RoleOf(const engine::Collider& collider) {
    const auto& object = collider.gameObject();
    const auto* body = collider.attachedRigidbody();
    if (collider.isTrigger()) return Named(object, {"finish"}) ? Role::Finish : Role::Trigger;
    if (engine::FrontEndHints::Current().IsHazard(object.tag)) return Role::Hurdle;
    if (body && !body->isKinematic()) return Role::Car;
    if (Named(object, {"lift", "ramp", "slider", "turntable", "platform", "ferry"})) return Role::Platform;
    if (Named(object, {"blocker", "barrier"})) return Role::Blocker;
    const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider);
    if (!box) return Role::Wall;
    const auto& t = object.transform();
    const engine::Vector3 size = box->size().Scaled(t.lossyScale());
    // The ground is a low, wide box. One of 30×1×20 centred at y = -0.5 has its top at 0 and an
    // area of 600, so it is Ground; at 10×1×10 the area is only 100 and it is a Wall. The object's
    // rotation is not counted in the height.
    const float top = t.TransformPoint(collider.center()).y + size.y / 2;
    return top <= kGroundTop && size.x * size.z >= kGroundArea ? Role::Ground : Role::Wall;
}

// The collider must be a MeshCollider, as the cast is not checked here; AddCollider tests the type
// before calling.
const std::shared_ptr<const engine::Mesh>& DrawList::MeshOf(const engine::Collider& collider) {
    const auto* mesh = dynamic_cast<const engine::MeshCollider*>(&collider);
    // The first lookup inserts a null entry, which fails the next test and gets the mesh built.
    // Later calls reuse it while the index count is unchanged.
    auto& cached = colliderMeshes_[&collider];
    if (cached && cached->indices.size() == mesh->indices().size()) return cached;
    engine::Mesh built;
    const auto& v = mesh->vertices();
    const auto& i = mesh->indices();
    // Stops before an incomplete last triangle, so one or two leftover indices are ignored.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const engine::Vector3 a = v[static_cast<std::size_t>(i[k])];
        const engine::Vector3 b = v[static_cast<std::size_t>(i[k + 1])];
        const engine::Vector3 c = v[static_cast<std::size_t>(i[k + 2])];
        const engine::Vector3 normal = engine::Vector3::Cross(b - a, c - a).Normalized();
        for (const auto& p : {a, b, c}) {
            // Corners are not shared between triangles, because each carries its own face's normal
            // for flat shading. A quad of two triangles becomes six vertices.
            built.indices.push_back(static_cast<std::uint32_t>(built.vertices.size()));
            built.vertices.push_back({p, normal, engine::Color::white()});
        }
    }
    engine::MeshBuilder builder;
    builder.Append(built);
    cached = builder.Build();
    return cached;
}

void DrawList::AddCollider(const engine::Collider& collider, std::vector<DrawItem>& items) {
    const auto& object = collider.gameObject();
    const auto& t = object.transform();
    const Role role = RoleOf(collider);
    // A pickup or a gate with a look of its own (a coin, a glowing path) needs no painted mark.
    if (role == Role::Trigger && object.GetComponentInChildren<engine::MeshRenderer>()) return;
    DrawItem item;
    engine::Vector3 size = engine::Vector3::one();
    engine::Vector3 offset = collider.center();
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        size = box->size();
        // The name's hash picks the body shape too, so a car keeps its shape as well as its paint
        // between frames.
        item.mesh = role == Role::Car ? &cars_[std::hash<std::string>{}(object.name()) % cars_.size()]
                                      : &Primitive("box");
        // Moves the origin from the box's middle to its bottom, where the car model is placed: a
        // box 1.5 high centred at y = 0.75 gives an offset of 0.
        if (role == Role::Car) offset.y -= size.y / 2;
    } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        // The unit sphere has radius 0.5, so the scale is the diameter.
        size = engine::Vector3::one() * (2 * sphere->radius());
        item.mesh = &Primitive("sphere");
    } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        const float across = 2 * capsule->radius();
        // Upright unless direction says otherwise: 0 lays the length along x and 2 along z. Radius
        // 0.5 and height 2 with direction 2 give 1×1×2.
        size = {across, capsule->height(), across};
        if (capsule->direction() == 0) size = {capsule->height(), across, across};
        if (capsule->direction() == 2) size = {across, across, capsule->height()};
        item.mesh = &Primitive("box");
    } else if (dynamic_cast<const engine::MeshCollider*>(&collider)) {
        item.mesh = &MeshOf(collider);
    } else {
        // A collider of any other type has no shape to draw and adds no item.
        return;
    }
    if (role == Role::Trigger || role == Role::Finish) {
        // A thin painted mark on the pad's floor instead of the volume.
        offset.y += -size.y / 2 + kMarkLift;
        // Flattened only after the offset has used the full height. A pad 4 high centred at y = 2
        // gets its mark at 0.02; flattening first would leave it near mid-height.
        size.y = kMarkThickness;
        item.transparent = true;
        item.castShadows = false;
    }
    switch (role) {
        case Role::Ground:
            item.tint = Palette::kAsphalt;
            item.castShadows = false;
            break;
        case Role::Wall: item.tint = Palette::kConcrete; break;
        case Role::Hurdle: item.tint = Palette::kConeOrange; break;
        case Role::Platform: item.tint = Palette::kDeck; break;
        case Role::Blocker: item.tint = Palette::kHazardYellow; break;
        case Role::Trigger: item.tint = kTriggerMark; break;
        case Role::Finish:
            item.tint = kFinish;
            item.emission = kFinishGlow;
            break;
        case Role::Car: item.tint = CarColour(object); break;
    }
    // Offset and size are in the object's own space, so they come to the right of its pose and its
    // scale applies to them too.
    item.model = ObjectPose(t) * Matrix4::Pose(offset, {}, size);
    item.source = &collider;
    // Set after the trigger branch, so see-through marks are kept out of merged geometry.
    item.batchable = !item.transparent;
    Bound(item, **item.mesh, t.lossyScale().Scaled(size));
    items.push_back(item);
}

}  // namespace frontend
